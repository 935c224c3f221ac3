#pragma once
// The lucky-spin wheel: eight segments on a disc that turns seven times and stops with the chosen
// segment under a pointer that ticks, slowing down, as the segments pass it.
#include <array>
#include <functional>
#include <memory>

#include "facade/GameRecords.h"
#include "game/views/SpinItem.h"
#include "ui/UI.h"

namespace RUVU {

class ResourceMgr;

class GDSpinTools {
public:
    static constexpr int SegmentCount = 8;
    static constexpr float SpinDuration = 3;
    // The prize is handed on this long after the spin started, whatever the disc is doing.
    static constexpr float AwardDelay = 4;
    static constexpr int PointerTicks = 23;

    // Builds the segments on the wheel component's disc "_Bg".
    GDSpinTools(ui::GComponent& spin, const ResourceMgr& resources);
    // Nothing the wheel started runs on after it.
    ~GDSpinTools();
    GDSpinTools(const GDSpinTools&) = delete;
    GDSpinTools& operator=(const GDSpinTools&) = delete;

    // Segment i shows the data's segment i; segments without data are hidden.
    void RefreshTools(const LuckySpinData& data);
    // Spins onto segment `id` and calls back with its data; ignored while a spin runs.
    void StartSpin(int id, std::function<void(SpinItemData)> callback);

    // The disc's rotation that leaves segment `id` under the pointer after seven turns.
    static float EndAngle(int id) { return 2520.f - m_NormalAngle * static_cast<float>(id); }
    bool IsOpen() const { return m_IsOpen; }
    ui::GComponent& Disc() const { return *m_Spinbg; }
    const std::array<std::unique_ptr<SpinItem>, SegmentCount>& Items() const { return spinItems; }

private:
    // Degrees per segment.
    static constexpr float m_NormalAngle = 45;

    void ScheduleTicks();
    void Swing(float out, float back, bool ticking);
    const void* TimerKey() const { return this; }

    ui::GComponent* m_Spinbg = nullptr;
    std::array<std::unique_ptr<SpinItem>, SegmentCount> spinItems;
    ui::GObject* m_Pointer = nullptr;
    float m_PointerTime = 0.01f;
    float m_Count = 0;
    bool m_IsOpen = false;
    const ResourceMgr& m_ResourceMgr;
    LuckySpinData m_LuckySpinData;
};

}  // namespace RUVU
