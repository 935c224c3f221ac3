/*
 * Shows the board's short-lived effects on one shared layer, which is opened on first need and
 * then kept. UI effects are fetched by URL, dressed with text, image or colour, started, and
 * mostly handed to a common helper that places them and schedules their return. The trail and the
 * lightning take another path: a pooled scene object is moved or resized by tweens, while its
 * component puts a picture on the layer. Initialisation has to run first, since it loads the
 * package, fetches the pools and registers the two prefabs.
 */
#include "game/board/EffectMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/App.h"
#include "frame/utils/GameUtlis.h"
#include "game/board/BoardFrame.h"
#include "game/board/GameConfig.h"
#include "game/board/LightEffect.h"
#include "game/board/UpLevelEffect.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/tween_action/tw.h"
#include "ui/GRoot.h"
#include "ui/Transition.h"
#include "ui/UIPackage.h"

namespace RUVU {
namespace {

using KXBASE::PoolConfig;

// A missing component or transition is skipped, so an effect without the animation still appears;
// the object itself must not be null.
void Play(const ui::GObjectPtr& obj, const std::string& transition) {
    if (auto* com = obj->asCom())
        if (ui::Transition* t = com->GetTransition(transition)) t->Play();
}

void SetChildText(const ui::GObjectPtr& obj, const std::string& child, const std::string& text) {
    if (auto* com = obj->asCom())
        if (auto label = com->GetChild(child)) label->SetText(text);
}

// Counts 4 to 7 each have their own word and everything else gets the last one; ShowTextEffect has
// already turned away counts below 4.
std::string PraiseUrl(int count) {
    if (count == 4) return std::string(ResoursesConfig::CoolEffectUrl);
    if (count == 5) return std::string(ResoursesConfig::GoodEffectUrl);
    if (count == 6) return std::string(ResoursesConfig::GreatEffectUrl);
    if (count == 7) return std::string(ResoursesConfig::PerfectEffectUrl);
    return std::string(ResoursesConfig::AmazingEffectUrl);
}

}  // namespace

void EffectMgr::_InitMgr() {
    ui::UIPackage::AddPackage(std::string(UIConfig::EffectView));
    m_TextEffectPool = frame::Pool<KXBASE::TextEffectPool>(PoolConfig::TextEffectPool);
    m_ComBoEffectPool = frame::Pool<KXBASE::ComBoEffectPool>(PoolConfig::ComBoEffectPool);
    m_LightEffectPool = frame::Pool<KXBASE::LightEffectPool>(PoolConfig::LightEffectPool);
    m_UpLevelPool = frame::Pool<KXBASE::UpLevelPool>(PoolConfig::UpLevelPool);
    m_ElemtEffectPool = frame::Pool<KXBASE::ElemtEffectPool>(PoolConfig::ElemtEffectPool);
    m_BlockGGEffectPool = frame::Pool<KXBASE::BlockGGEffectPool>(PoolConfig::BlockGGEffectPool);
    engine::SceneManager& scenes = engine::App::Current().scenes();
    // Registered under the same URLs that ShowLight and ShowUpLevelEffect later pass to their
    // pools.
    scenes.RegisterPrefab(std::string(ResoursesConfig::LightUrl), BuildLight);
    scenes.RegisterPrefab(std::string(ResoursesConfig::UpLevelUrl), BuildUpLevel);
    const ui::GRoot* root = ui::GRoot::inst();
    // The centre is worked out once, here; without a root it falls back to the middle of a 1080 by
    // 1920 screen.
    m_Center = root ? engine::Vector3{root->width() * 0.5f, root->height() * 0.5f, 0} : engine::Vector3{540, 960, 0};
}

ui::GComponent* EffectMgr::Parent() {
    // A null component is not remembered as final: the next call opens the view and looks again.
    if (!m_Parent) {
        auto views = frame::Views();
        views->OpenView<KXBASE::IFView>(UIConfig::EffectView);
        m_Parent = views->GetView<KXBASE::IFView>(UIConfig::EffectView).FairyComponent;
    }
    return m_Parent.get();
}

void EffectMgr::ShowFor(const std::shared_ptr<KXBASE::IPool>& pool, const ui::GObjectPtr& obj, engine::Vector3 pos,
                        float seconds) {
    Parent()->AddChild(obj);
    obj->SetXY(pos.x, pos.y);
    // The lambda holds its own copies of both shared pointers, so pool and object stay alive until
    // the timer fires.
    frame::After(seconds, [pool, obj] { pool->RecycleGObj(obj); });
}

void EffectMgr::ShowComBoEffect(int count, engine::Vector3 pos) {
    // The sound plays for every count, clamped to the ten clips: 14 plays combo_10. The label
    // appears only from 3 on.
    Master::SAudioManager::PlaySound("Audio/combo/combo_" + std::to_string(std::clamp(count, 1, 10)));
    if (count < 3) return;
    ui::GObjectPtr obj = m_ComBoEffectPool->GetFGobj(std::string(ResoursesConfig::ComBoEffectUrl));
    if (!obj) return;
    SetChildText(obj, "_Text", "ComBo x " + std::to_string(count));
    Play(obj, "_Effect");
    ShowFor(m_ComBoEffectPool, obj, pos, 1.2f);
}

void EffectMgr::ShowTextEffect(int count) {
    if (count < 4) return;
    ui::GObjectPtr obj = m_TextEffectPool->GetAppointFObj(PraiseUrl(count));
    if (!obj) return;
    // The pivot also serves as the anchor, so the position given to ShowFor is the middle of the
    // word and the doubled scale grows evenly around it.
    obj->SetPivot(0.5f, 0.5f, true);
    obj->SetScale(2, 2);
    Play(obj, "t0");
    ShowFor(m_TextEffectPool, obj, m_Center, 2);
}

void EffectMgr::ShowGoldTextEffect(engine::Vector3 pos, int count) {
    ui::GObjectPtr obj = m_TextEffectPool->GetAppointFObj(std::string(ResoursesConfig::GoldTextEffectUrl));
    if (!obj) return;
    obj->SetPivot(0.5f, 0.5f, true);
    obj->SetScale(1, 1);
    SetChildText(obj, "_Text", "+" + std::to_string(count));
    ShowFor(m_TextEffectPool, obj, pos, 1);
}

void EffectMgr::ShowGoldBoomEffect(engine::Vector3 pos) {
    ui::GObjectPtr obj = m_ElemtEffectPool->GetFGobj(std::string(ResoursesConfig::GoldBoomEffectUrl));
    if (!obj) return;
    Parent()->AddChild(obj);
    obj->SetXY(pos.x, pos.y);
    obj->SetScale(0.5f, 0.5f);
    frame::After(2, [obj] { obj->Dispose(); });
}

// Six shards in the block's image and a tinted flash.
void EffectMgr::ShowBlockEffect(int64_t level, engine::Vector3 pos) {
    ui::GObjectPtr obj = m_BlockGGEffectPool->GetFGobj(std::string(ResoursesConfig::BlockGGUrl));
    auto* com = obj ? obj->asCom() : nullptr;
    if (!com) return;
    const int64_t index = KXBASE::GameUtlis::GetArrayId(level);
    for (int i = 1; i <= 6; ++i)
        if (auto shard = com->GetChild("effct_" + std::to_string(i))) shard->SetIcon("ui://EffectView/" + std::to_string(index));
    // The index is one-based and the colour table zero-based: 1 reads entry 0 and 11 reads entry
    // 10. Outside that range the flash keeps the colour it has.
    if (auto flash = com->GetChild("n3"); flash && index >= 1 && index <= 11)
        flash->SetColor(GameConfig::BlockColor()[static_cast<std::size_t>(index - 1)]);
    Play(obj, "t0");
    obj->SetScale(1.3f, 1.3f);
    ShowFor(m_BlockGGEffectPool, obj, pos, 2);
}

// The continuation runs 0.1 s before the trail arrives; it runs even when nothing can be drawn.
void EffectMgr::ShowUpLevelEffect(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback) {
    frame::After(0.4f, std::move(callback));
    engine::GameObject* obj = m_UpLevelPool->GetObj(std::string(ResoursesConfig::UpLevelUrl));
    auto* trail = obj ? obj->GetComponent<UpLevelTrail>() : nullptr;
    if (!trail) return;
    // Undoes the switch-off made when the object's previous run ended.
    trail->SetEmitting(true);
    trail->SetParent(*Parent());
    // The middle point passed in lies halfway: (100, 200) for a run from (0, 0) to (200, 400). The
    // result must hold at least one point, because front() is read next.
    const std::vector<engine::Vector3> path = KXBASE::GameUtlis::Path(start, end, (start + end) * 0.5f, 50);
    obj->transform.localPosition = path.front();
    auto action = Master::tw::Path(0.5f, path, tween::Ease::InOutCirc, tween::PathType::Linear,
                                   Master::tw::PathMode::Full3D, 10);
    auto move = Master::tw::RunTween(obj, action);
    // The first point is copied because the path is a local that is gone when the tween ends.
    // Emission stops before the jump back, so the jump leaves no streak, and recycling comes last
    // because the object may then be lent out again.
    move->OnComplete([pool = m_UpLevelPool, obj, trail, first = path.front()] {
        trail->SetEmitting(false);
        obj->transform.localPosition = first;
        pool->RecycleObj(*obj);
    });
}

// The bolt grows from the start to the end, holds, and shrinks back into the start.
void EffectMgr::ShowLight(engine::Vector3 start, engine::Vector3 end) {
    const float distance = (end - start).magnitude();
    const float angle = KXBASE::GameUtlis::Angle(start, end);
    engine::GameObject* obj = m_LightEffectPool->GetObj(std::string(ResoursesConfig::LightUrl));
    auto* sprite = obj ? obj->GetComponent<LightSprite>() : nullptr;
    if (!sprite) return;
    // Only the width is animated; the height is kept so that the shrink ends at the same height
    // for the next use.
    const float height = sprite->size.y;
    sprite->size = {0, height};
    // The width is four times the distance: 400 gives 1600.
    sprite->TweenSize({distance * 100 / 25, height}, 0.1f);
    obj->transform.localPosition = start;
    obj->transform.localEulerAngles = {0, 0, angle};
    sprite->SetParent(*Parent());
    obj->transform.localScale = {50, 25, 1};
    // Counted from the start, the bolt is grown at 0.1 s, starts shrinking at 0.5 s and is
    // recycled at about 0.8 s, once the shrink has completed.
    frame::After(0.5f, [pool = m_LightEffectPool, obj, sprite, height] {
        sprite->TweenSize({0, height}, 0.3f)->OnComplete([pool, obj] { pool->RecycleObj(*obj); });
    });
}

}  // namespace RUVU
