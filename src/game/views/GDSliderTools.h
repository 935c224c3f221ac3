#pragma once
// The main view's top strip: the next four target values. When the target rises the strip slides
// one slot to the left; refreshes that arrive while it slides are dropped.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "game/board/GameData.h"
#include "game/views/TopBlockItem.h"

namespace RUVU {

class GDSliderTools {
public:
    GDSliderTools(const ui::GComponentPtr& strip, const ConfigurationMgr& configuration);

    void RefreshData(const MainData& data);
    bool isMove() const { return m_IsMove; }
    const TopBlockItem& item(int k) const { return m_TopBlockItems[static_cast<std::size_t>(k)]; }

private:
    void RefreshBlock();
    void ChangeNext();
    void EndSlide();
    // Restores the strip at rest: every slot at its place, slot 3 hidden until the next slide.
    void ResetStrip();

    ui::GComponentPtr m_Gcom;
    ui::GObject* m_Slider = nullptr;
    int m_Index = 0;
    std::array<ui::GComponentPtr, 4> m_ComArray;
    std::array<TopBlockItem, 4> m_TopBlockItems;
    std::optional<MainData> m_MainData;
    int64_t m_MaxID = 0;
    std::array<engine::Vector2, 4> m_Pos{};
    bool m_IsMove = false;
};

}  // namespace RUVU
