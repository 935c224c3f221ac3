/*
 * Drives one board block: a pooled UI component that is given a value, moved, animated and finally
 * handed back. The constructors borrow the component, SetType derives its look from the value, and
 * the movement and effect methods run tweens on it. RecycleSelf ends that path by stopping the
 * tweens, clearing the effects and returning the component to the pool it came from. Several
 * animations call shared_from_this, so a block must already be owned by a shared_ptr when they
 * start.
 */
#include "game/board/Block.h"

#include <algorithm>

#include "frame/utils/GameUtlis.h"
#include "game/board/BoardFrame.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/ResourceMgr.h"
#include "presenter/tween_action/tw.h"
#include "presenter/util/Util.h"
#include "ui/GRoot.h"
#include "ui/Transition.h"

namespace RUVU {
namespace {

using KXBASE::BlockPool;
using KXBASE::HighLightPool;
using KXBASE::PoolConfig;
using KXBASE::RainBowBlockPool;

constexpr const char* kPlaceholderImage = "ui://biuvi7g2bxct1";

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

Block::Block() {
    Borrow(PoolConfig::BlockPool, ResoursesConfig::BlockUrl);
    m_Text = m_Block->GetChild("_Text");
    m_SolatedText = m_Block->GetChild("_guli");
    m_AffinityText = m_Block->GetChild("_qinhe");
    m_Img = m_Block->GetChild("_Img");
    m_BlockLight = m_Block->GetChild("_light");
    m_BlockBox = m_Block->GetChild("_n3");
    m_Transition = m_Block->GetTransition("RewardLights");
    // The isolation and affinity scores are only worth seeing while debugging the props.
    for (auto* label : {m_SolatedText.get(), m_AffinityText.get()}) {
        if (!label) continue;
        label->SetVisible(Master::Util::IsLog());
        label->SetText("0");
    }
    m_Block->SetTouchable(false);
    if (m_Img) {
        m_Img->SetTouchable(false);
        m_Img->SetIcon(kPlaceholderImage);
        m_Img->SetAlpha(1);
        // The handler holds a plain this, so it must not outlive the block; RecycleSelf clears it
        // before the component is reused.
        m_Img->onClick.Set([this] { ClickHundler(); });
    }
    SetTraiRender();
    m_BlockEnum = BlockEnum::NormalBlock;
    m_IsSearch = false;
}

// Only RainbowBlock borrows from the rainbow pool, yet each kind built here gets the rainbow trail
// material, which replaces the plain one SetTraiRender has just set.
Block::Block(BlockEnum kind) {
    if (kind == BlockEnum::RainbowBlock) Borrow(PoolConfig::RainBowBlockPool, ResoursesConfig::RainBowBlockUrl);
    else Borrow(PoolConfig::BlockPool, ResoursesConfig::BlockUrl);
    m_Text = m_Block->GetChild("_Text");
    m_Block->SetTouchable(false);
    SetTraiRender();
    m_TrailRenderer.material = m_RainBowMaterial;
    m_BlockEnum = kind;
    m_IsSearch = false;
}

// Throws when the pool yields nothing or something that is not a component, so a constructed block
// has a usable m_Block. With no current game, the configuration and materials are left unassigned.
void Block::Borrow(std::string_view pool, std::string_view url) {
    GameMgr* game = GameMgr::Current();
    if (game) {
        m_ConfigurationMgr = game->ConfigurationMgr.get();
        m_Material = game->ResourceMgr->BlockMaterial;
        m_RainBowMaterial = game->ResourceMgr->RainBowMaterial;
    }
    // Remembered because RecycleSelf must return the component to the same pool.
    m_FromRainbowPool = pool == PoolConfig::RainBowBlockPool;
    ui::GObjectPtr object = m_FromRainbowPool ? frame::Pool<RainBowBlockPool>(pool)->GetFGobj(std::string(url))
                                              : frame::Pool<BlockPool>(pool)->GetFGobj(std::string(url));
    m_Block = object ? object->As<ui::GComponent>() : nullptr;
    if (!m_Block) throw std::runtime_error(std::string(url) + " is not a component");
    // Cell positions are block centres.
    m_Block->SetPivot(0.5f, 0.5f, true);
    m_Block->SetAlpha(1);
}

void Block::SetTraiRender() {
    m_TrailRenderer = BlockTrail{false, engine::Color::White(), m_Material};
}

void Block::SetTrail(bool on) { m_TrailRenderer.emitting = on; }

// Zero is stored alone and leaves level, picture and text as they were. Otherwise the level is the
// base-2 logarithm: 8 gives level 3, display index 3 and the colour at position 2. Without a
// configuration the text is the number itself.
void Block::SetType(int64_t value) {
    m_Type = value;
    if (value == 0) return;
    m_Level = KXBASE::GameUtlis::ExpToLog(value);
    if (m_Img && m_ConfigurationMgr) m_Img->SetIcon(m_ConfigurationMgr->GetImg(m_Level));
    const auto index = KXBASE::GameUtlis::GetArrayId(m_Level);
    if (index >= 1 && index <= 11) m_TrailRenderer.color = GameConfig::BlockColor()[static_cast<std::size_t>(index - 1)];
    SetName(m_ConfigurationMgr ? m_ConfigurationMgr->GetName(m_Level) : std::to_string(value));
}

// A raise stops at the highest level: no block holds more, and the value never overflows.
void Block::Uplevel(int count) {
    // The count includes the block itself, so 3 shifts by 2: 8 at level 3 becomes 32 at level 5,
    // if MaxLevel allows it. A count of 1 or less shifts by nothing. The room left is computed
    // from m_Level, so SetType must have run first.
    SetType(m_Type << std::max<int64_t>(0, std::min<int64_t>(count - 1, GameConfig::MaxLevel - m_Level)));
}

void Block::SetName(const std::string& name) {
    if (m_Text) m_Text->SetText(name);
}

void Block::SetIsolated(double score) {
    m_Isolated = score;
    if (m_SolatedText) m_SolatedText->SetText(Master::Util::ToText(score));
}

void Block::SetAffinity(double score) {
    m_Affinity = score;
    if (m_AffinityText) m_AffinityText->SetText(Master::Util::ToText(score));
}

// The container is remembered for ResetParent and for the overlays placed beside the block. Null
// leaves the component detached.
void Block::SetParent(const ui::GComponentPtr& container) {
    m_Block->RemoveFromParent();
    m_Parent = container;
    if (container) container->AddChild(m_Block);
}

void Block::ResetParent() {
    if (m_Parent) m_Parent->AddChild(m_Block);
}

void Block::SetPos(engine::Vector3 pos) { m_Block->SetXY(pos.x, pos.y); }

engine::Vector3 Block::GetPos() const { return {m_Block->x(), m_Block->y(), 0}; }

void Block::SetScale(engine::Vector3 scale) { m_Block->SetScale(scale.x, scale.y); }

// Gives the position in global UI coordinates, so blocks in different containers can be compared;
// a detached block returns its own xy unchanged.
engine::Vector3 Block::GetRealPos() const {
    const ui::GComponent* parent = m_Block->parent();
    const engine::Vector2 global = parent ? parent->LocalToGlobal(m_Block->xy()) : m_Block->xy();
    return {global.x, global.y, 0};
}

void Block::SetScale() {
    m_Block->SetScale(0, 0);
    m_Block->TweenScale({GameConfig::Scale, GameConfig::Scale}, 0.3f)->SetEase(tween::Ease::OutBack);
}

void Block::MovePos(engine::Vector3 target) {
    SetTrail(true);
    // The completion callback shares ownership, which keeps the block alive until the trail is
    // switched off.
    auto self = shared_from_this();
    m_Block->TweenMove(Flat(target), GameConfig::BlockSpeed)->OnComplete([self] { self->SetTrail(false); });
}

void Block::MoveRainBowPos(engine::Vector3 target) {
    SetTrail(true);
    auto self = shared_from_this();
    m_Block->TweenMove(Flat(target), GameConfig::BlockRainbowSpeed)->OnComplete([self] { self->SetTrail(false); });
}

void Block::MoveRainBowPos(engine::Vector3 start, engine::Vector3 end) {
    SetTrail(true);
    // Path leaves out its start point, so the block has to be placed there first.
    SetPos(start);
    // The control point is the midpoint shifted by 5 in y. From (0, 0) to (100, 0) it is (50, 5),
    // and the curve passes through (50, 2.5) halfway.
    const engine::Vector3 control = (start + end) * 0.5f + engine::Vector3{0, 5, 0};
    auto path = KXBASE::GameUtlis::Path(start, end, control, 50);
    Master::tw::RunTween(m_Block.get(), Master::tw::Path(0.5f, std::move(path), tween::Ease::Linear));
}

// Time grows with the number of points: four points take four times RecycleTime. The block
// recycles itself on arrival, or at once if no tween could be started. An empty list does neither.
void Block::RecycleMove(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    auto self = shared_from_this();
    const float duration = GameConfig::RecycleTime * static_cast<float>(points.size());
    auto move = Master::tw::RunTween(m_Block.get(), Master::tw::Path(duration, points, tween::Ease::Linear));
    if (move) move->OnComplete([self] { self->RecycleSelf(); });
    else RecycleSelf();
}

void Block::SelectBlock() { ScaleBump(m_Block, GameConfig::Scale + 0.15f, GameConfig::Scale); }

void Block::ScaleBump(const ui::GObjectPtr& target, float peak, float rest) {
    using Master::tw;
    tw::RunTween(target.get(), tw::Sequence({tw::ScaleTo(0.1f, peak), tw::ScaleTo(0.1f, rest)}));
}

// A quick turn left and right and back, as a head shaken: the block cannot go yet.
void Block::ShakeHead() {
    tween::SequencePtr turns = tween::MakeSequence();
    // The angles are absolute and the last is 0, so the block ends upright after five turns of
    // 0.05 s, 0.25 s in all.
    for (float degrees : {12.f, -12.f, 8.f, -8.f, 0.f}) turns->Append(m_Block->TweenRotate(degrees, 0.05f));
    turns->SetTarget(m_Block.get());
}

void Block::OnAlpha() {
    if (m_Img) m_Img->SetAlpha(0.3f);
}

void Block::ShowBoxLight() {
    using Master::tw;
    for (auto* part : {m_BlockLight.get(), m_BlockBox.get()})
        if (part) part->SetVisible(true);
    if (m_Transition) m_Transition->Play();
    auto self = shared_from_this();
    // Grows and shrinks for one second in total, then hides the light and box again. RecycleSelf
    // hides them as well, since it can cut this sequence before its callback.
    tw::RunTween(m_Block.get(), tw::Sequence({tw::ScaleTo(0.5f, 1.4f), tw::ScaleTo(0.5f, GameConfig::Scale),
                                              tw::Callback([self] {
                                                  for (auto* part : {self->m_BlockLight.get(), self->m_BlockBox.get()})
                                                      if (part) part->SetVisible(false);
                                              })}));
}

// Fades a pooled overlay in for 0.2 s, holds it, then fades it out for 0.2 s: a hold of 0.5 lasts
// 0.9 s. Returns nullptr when the pool has no such object.
ui::GObjectPtr Block::ShowOverlay(std::string_view url, ui::GComponent& into, engine::Vector2 at, float hold) {
    auto pool = frame::Pool<HighLightPool>(PoolConfig::HighLightPool);
    ui::GObjectPtr overlay = pool->GetAppointFObj(std::string(url));
    if (!overlay) return nullptr;
    into.AddChild(overlay);
    overlay->SetXY(at.x, at.y);
    overlay->SetScale(1, 1);
    overlay->SetAlpha(0);
    // One flag shared by the callbacks and m_Overlays. Whoever ends the overlay first clears it,
    // so the object goes back to the pool only once.
    auto live = std::make_shared<bool>(true);
    auto back = [overlay, pool, live] {
        if (!*live) return;
        *live = false;
        pool->RecycleGObj(overlay);
    };
    overlay->TweenFade(1, 0.2f)->OnComplete([overlay, live, hold, back] {
        // RecycleOverlays does not cancel this delay. The flag check keeps a late call from fading
        // an object that may already serve another block.
        frame::After(hold, [overlay, live, back] {
            if (*live) overlay->TweenFade(0, 0.2f)->OnComplete(back);
        });
    });
    // Drops entries whose overlay has already gone back, so the list does not grow with each
    // effect.
    std::erase_if(m_Overlays, [](const Overlay& shown) { return !*shown.live; });
    m_Overlays.push_back({overlay, live});
    return overlay;
}

// Ends running overlays early. The flag is cleared before the tweens are stopped, so no leftover
// callback can return the object again.
void Block::RecycleOverlays() {
    auto pool = frame::Pool<HighLightPool>(PoolConfig::HighLightPool);
    for (const Overlay& shown : m_Overlays) {
        if (!*shown.live) continue;
        *shown.live = false;
        tween::Package::Kill(shown.object.get());
        Master::tw::StopAllTween(shown.object.get());
        pool->RecycleGObj(shown.object);
    }
    m_Overlays.clear();
}

void Block::HighCombine() {
    // The overlay becomes a child of the block and follows it. Half the width serves both axes: a
    // width of 100 puts it at (50, 50).
    const float half = m_Block->width() * 0.5f;
    m_CombineTarget = ShowOverlay(ResoursesConfig::BlockCombineUrl, *m_Block, {half, half}, 0.5f);
}

void Block::HighLevel() {
    if (!m_Parent) return;
    // Placed in the container rather than in the block, at the block's xy, which is its centre
    // because of the pivot set in Borrow.
    m_HighLevel = ShowOverlay(ResoursesConfig::BlockLevelUrl, *m_Parent, m_Block->xy(), 0.5f);
    ScaleBump(m_Block, 1.3f, GameConfig::Scale);
    if (m_HighLevel) {
        using Master::tw;
        tw::RunTween(m_HighLevel.get(), tw::Sequence({tw::ScaleTo(0.2f, 1.1f), tw::ScaleTo(0.2f, 1.f)}));
    }
}

void Block::HighLight() {
    if (!m_Parent) return;
    m_Hight = ShowOverlay(ResoursesConfig::BlockLightUrl, *m_Parent, m_Block->xy(), 0.4f);
    using Master::tw;
    for (ui::GObject* target : {static_cast<ui::GObject*>(m_Block.get()), m_Hight.get()})
        if (target) tw::RunTween(target, tw::Sequence({tw::ScaleTo(0.2f, 1.1f), tw::ScaleTo(0.2f, 1.f)}));
}

void Block::RecycleSelf() {
    // A second call does nothing, as when a move's completion arrives after the block was already
    // recycled; otherwise the component could enter the pool twice.
    if (m_Recycled) return;
    m_Recycled = true;
    // The visual goes back clean: nothing this block started may move it once another block has it.
    tween::Package::Kill(m_Block.get());
    Master::tw::StopAllTween(m_Block.get());
    // Must come before the component is returned, because HighCombine's overlay is its child and
    // would go along with it.
    RecycleOverlays();
    if (m_Transition) m_Transition->Stop();
    for (auto* part : {m_BlockLight.get(), m_BlockBox.get()})
        if (part) part->SetVisible(false);
    m_TrailRenderer.material = m_Material;
    m_TrailRenderer.emitting = false;
    // A stopped tween can leave the block half scaled or tilted, so both values are put back to
    // rest.
    m_Block->SetScale(GameConfig::Scale, GameConfig::Scale);
    m_Block->SetRotation(0);
    if (m_Img) m_Img->onClick.Clear();
    if (m_FromRainbowPool)
        frame::Pool<RainBowBlockPool>(PoolConfig::RainBowBlockPool)->RecycleGObj(m_Block);
    else
        frame::Pool<BlockPool>(PoolConfig::BlockPool)->RecycleGObj(m_Block);
}

void Block::ClickHundler() {
    if (m_ClickCallBack) m_ClickCallBack(m_Type);
}

}  // namespace RUVU
