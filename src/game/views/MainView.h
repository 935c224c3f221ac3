#pragma once
// The board screen around the board: the balances, the strip of coming target values, the power
// bar and the buttons for settings, help, skins, redeem and the test panel.
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "frame/view_sys/IFView.h"
#include "game/board/GameData.h"
#include "game/views/GDPropTargetTools.h"
#include "game/views/GDSliderTools.h"

namespace Reward {
class RewardRefreshAnimation;
}

namespace RUVU {

class DataMgr;

class MainView : public KXBASE::IFView {
public:
    MainView();
    ~MainView() override;

    void _Init() override;
    // `data` must be the game's MainData.
    void _RefreshData(KXBASE::IData* data) override;
    void _Close() override {}
    void RefreshView();
    void RefreshAnimationPos(engine::Vector2 pos);
    void PlayProp(PropEnum kind) { m_GDPropTargetTools->PlayProp(kind); }
    void StopProp() { m_GDPropTargetTools->StopProp(); }
    // Where props fly from: the power bar's origin in the root's coordinates.
    engine::Vector3 GetTargetPos() const;
    engine::Vector2 GetRealTargetPos() const { return m_PropTarget->xy(); }
    // Moves the power bar into `container`, where it stays put on screen; nullptr brings it home.
    void SetTargetParent(const ui::GComponentPtr& container);

    const GDSliderTools& slider() const { return *m_GDSliderTools; }
    const GDPropTargetTools& propTarget() const { return *m_GDPropTargetTools; }

private:
    void WireButtons();

    ui::GComponentPtr m_GameSlider;
    std::unique_ptr<GDSliderTools> m_GDSliderTools;
    std::unique_ptr<GDPropTargetTools> m_GDPropTargetTools;
    ui::GObject* m_GoldText = nullptr;
    ui::GObject* m_DinmondText = nullptr;
    ui::GObject* m_PlayBtn = nullptr;
    ui::GObject* m_SetBtn = nullptr;
    ui::GObject* m_GoldBtn = nullptr;
    ui::GObject* m_DiamondBtn = nullptr;
    ui::GObject* m_TestBtn = nullptr;
    ui::GComponentPtr m_PropTarget;
    ui::GObject* m_Gold = nullptr;
    ui::GObject* m_Diamond = nullptr;
    ui::GObject* m_SkinBtn = nullptr;
    DataMgr* m_DataMgr = nullptr;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    std::unique_ptr<Reward::RewardRefreshAnimation> m_RewardRefreshAnimation;
    std::optional<MainData> m_MainData;
};

}  // namespace RUVU
