#include "game/views/GDSpinTools.h"

#include "game/board/ResourceMgr.h"
#include "game/views/ViewChild.h"
#include "presenter/audio/SAudioManager.h"
#include "tween/Tween.h"

namespace RUVU {
namespace {

using Master::SAudioManager;

constexpr float PointerSwing = 30;
constexpr float PointerBack = 0.005f;
constexpr float PointerSlowing = 0.005f;
constexpr float LastSwing = 0.3f;
constexpr float LastBack = 0.05f;

}  // namespace

GDSpinTools::GDSpinTools(ui::GComponent& spin, const ResourceMgr& resources) : m_ResourceMgr(resources) {
    m_Spinbg = ViewChild(spin, "_Bg").asCom();
    m_Pointer = &ViewChild(spin, "_Pointer");
    const ui::Vector2 centre{m_Spinbg->width() / 2, m_Spinbg->height() / 2};
    for (int i = 0; i < SegmentCount; ++i) {
        auto item = std::make_unique<SpinItem>();
        item->SetParent(m_Spinbg);
        item->SetID(i);
        item->SetAngle(m_NormalAngle * static_cast<float>(i));
        // The segments share the disc's centre and differ only in angle: segment 2 stands at 90
        // degrees.
        item->SetPosition(centre);
        spinItems[static_cast<std::size_t>(i)] = std::move(item);
    }
}

GDSpinTools::~GDSpinTools() {
    // The tween callbacks capture this, so all three targets are cleared before the members go.
    tween::Package::Kill(TimerKey());
    tween::Package::Kill(m_Spinbg);
    tween::Package::Kill(m_Pointer);
}

void GDSpinTools::RefreshTools(const LuckySpinData& data) {
    m_LuckySpinData = data;
    for (std::size_t i = 0; i < spinItems.size(); ++i) {
        const bool shown = i < data.spinItemDatas.size();
        spinItems[i]->Item().SetVisible(shown);
        if (shown) spinItems[i]->RefreshItem(data.spinItemDatas[i]);
    }
}

void GDSpinTools::StartSpin(int id, std::function<void(SpinItemData)> callback) {
    if (m_IsOpen || id < 0 || static_cast<std::size_t>(id) >= m_LuckySpinData.spinItemDatas.size()) return;
    SAudioManager::PlayUISound(m_ResourceMgr.ReturnSpin);
    m_IsOpen = true;
    m_Spinbg->SetRotation(0);
    m_PointerTime = 0.01f;
    m_Count = 0;
    ScheduleTicks();
    m_Spinbg->TweenRotate(EndAngle(id), SpinDuration);
    tween::Interval(AwardDelay)->SetTarget(TimerKey()).OnComplete([this, id, callback = std::move(callback)] {
        const SpinItemData item = m_LuckySpinData.spinItemDatas[static_cast<std::size_t>(id)];
        SAudioManager::PlayUISound(m_ResourceMgr.AwardSpin);
        m_IsOpen = false;
        if (callback) callback(item);
    });
}

// Each tick swings the pointer a little slower than the last, as a slowing wheel would push it.
// The ticks are placed on the spin's clock from its start: chained swings would each end on a
// frame, and that rounding would stretch the ticking by a quarter.
void GDSpinTools::ScheduleTicks() {
    float at = 0;
    for (int tick = 1; tick < PointerTicks; ++tick) {
        m_PointerTime += PointerSlowing;
        const float swing = m_PointerTime;
        if (tick == 1) Swing(swing, PointerBack, true);
        else tween::Interval(at)->SetTarget(TimerKey()).OnComplete([this, swing] { Swing(swing, PointerBack, true); });
        at += swing + PointerBack;
    }
    // The last swing is slow and silent: the wheel is coming to rest.
    tween::Interval(at)->SetTarget(TimerKey()).OnComplete([this] { Swing(LastSwing, LastBack, false); });
}

void GDSpinTools::Swing(float out, float back, bool ticking) {
    m_Count += 1;
    tween::Package::Kill(m_Pointer);
    m_Pointer->SetRotation(0);
    if (ticking) SAudioManager::PlayUISound(m_ResourceMgr.Inptr);
    m_Pointer->TweenRotate(PointerSwing, out)->OnComplete([this, back] { m_Pointer->TweenRotate(0, back); });
}

}  // namespace RUVU
