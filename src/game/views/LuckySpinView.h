#pragma once
// The lucky spin: the wheel starts by itself a moment after it opens and hands its prize on, gold
// or diamonds as a multiplied-reward offer, a skin as the skin-chip reward. Declined before it
// starts, it pays nothing; once closed, nothing it started runs on.
#include <memory>

#include "facade/GameRecords.h"
#include "game/views/GDSpinTools.h"
#include "game/views/GameDialog.h"
#include "sdk/ad/SdkIdentify.h"

namespace RUVU {

class ConfigurationMgr;
class DataMgr;

class LuckySpinView : public GameDialog<LuckySpinView> {
public:
    // The wheel waits this long after opening before it spins.
    static constexpr float SpinWait = 2.5f;

    LuckySpinView();
    ~LuckySpinView() override;

    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    bool joinsAction() const override { return true; }
    void OnClose() override;
    // Back declines, while declining is still offered.
    ui::GObject* BackButton() override { return m_NoThanks; }

    GDSpinTools* SpinTools() const { return m_GDSpinTools.get(); }

    // The segment the spin stops on for `data`: one of the first segments of the drawn kind, drawn
    // uniformly; any shown segment when none is of that kind; -1 when the wheel shows none.
    static int ChooseSegment(const LuckySpinData& data);

private:
    void Spin();
    void OnVideoAdReward(Quarn::SdkIdentify adkey);
    void GDSpinToolsHundler(const SpinItemData& item);
    void Decline();
    const void* TimerKey() const { return &m_LuckySpinData; }

    ui::GComponent* m_Spin = nullptr;
    ui::GObject* m_Start = nullptr;
    std::unique_ptr<GDSpinTools> m_GDSpinTools;
    ui::GObject* m_NoThanks = nullptr;
    LuckySpinData m_LuckySpinData;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    DataMgr* m_DataMgr = nullptr;
};

}  // namespace RUVU
