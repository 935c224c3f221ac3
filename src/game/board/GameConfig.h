#pragma once
// The board's fixed numbers and keys: grid size and geometry, animation timings, block colours,
// view names and UI addresses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "frame/sys_manager/IData.h"

namespace RUVU {

// A cell: x is the row (0 = top), y the column (0 = left).
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

enum class BlockEnum : int32_t { RainbowBlock = 0, NormalBlock = 1 };

struct BlockData {
    BlockEnum blockEnum = BlockEnum::NormalBlock;
};

// Payload of the input events: the selected column.
struct InputBlockData : KXBASE::IData {
    int type = 0;
};

struct ColorConfig {
    static constexpr std::string_view COLOR2 = "#65B162";
    static constexpr std::string_view COLOR4 = "#9185FF";
    static constexpr std::string_view COLOR8 = "#4ECDCF";
    static constexpr std::string_view COLOR16 = "#E277CB";
    static constexpr std::string_view COLOR32 = "#F9B363";
    static constexpr std::string_view COLOR64 = "#34B888";
    static constexpr std::string_view COLOR128 = "#F87C88";
    static constexpr std::string_view COLOR256 = "#C073FF";
    static constexpr std::string_view COLOR512 = "#97C458";
    static constexpr std::string_view COLOR1024 = "#5992E7";
    static constexpr std::string_view COLOR2048 = "#E1C120";
};

struct GameConfig {
    static constexpr int Row = 7;
    static constexpr int Column = 5;
    static constexpr int InputColumn = 5;
    static constexpr float Distance = 190;
    static constexpr float BoardPos = 170;
    static constexpr float BlockOffsetX = 5;
    static constexpr float Scale = 1.15f;
    static constexpr float BlockSpeed = 0.18f;
    static constexpr float BlockRainbowSpeed = 0.25f;
    static constexpr float WaitTime = 0.18f;
    static constexpr float RecycleTime = 0.05f;
    static constexpr float PowerSliderMax = 10;
    // The highest level a block can reach; a merge above it vanishes.
    static constexpr int MaxLevel = 30;
    // A value a block can hold: a power of two from 2 to 2^MaxLevel.
    static constexpr bool IsBlockValue(int64_t value) {
        return value >= 2 && value <= (int64_t{1} << MaxLevel) && (value & (value - 1)) == 0;
    }
    // The trail tint per display index (index 0 = COLOR2), parsed once.
    static const std::vector<engine::Color>& BlockColor();
    // Where a block of cell (row, column) is placed (its centre) on a UI root of the given size.
    static engine::Vector3 CellPosition(int row, int column, float width, float height);
};

// View keys; each is also the view's UI package and component.
struct UIConfig {
    static constexpr std::string_view MainView = "MainView";
    static constexpr std::string_view TestView = "TestView";
    static constexpr std::string_view GameOverView = "GameOverView";
    static constexpr std::string_view EffectView = "EffectView";
    static constexpr std::string_view GuideView = "GuideView";
    static constexpr std::string_view SetView = "SetView";
    static constexpr std::string_view HelpView = "HelpView";
    static constexpr std::string_view SettlementView = "SettlementView";
    static constexpr std::string_view LuckySpinView = "LuckySpinView";
    static constexpr std::string_view NewBlockView = "NewBlockView";
    static constexpr std::string_view NewWelfareView = "NewWelfareView";
    static constexpr std::string_view SettleAwardView = "SettleAwardView";
    static constexpr std::string_view PropView = "PropView";
};

struct ResoursesConfig {
    static constexpr std::string_view InputBlockUrl = "ui://Game/InputBlock";
    static constexpr std::string_view BlockUrl = "ui://Game/Block";
    static constexpr std::string_view TextEffectUrl = "ui://EffectView/TextEffect";
    static constexpr std::string_view CoolEffectUrl = "ui://EffectView/CoolEffect";
    static constexpr std::string_view GoodEffectUrl = "ui://EffectView/GoodEffect";
    static constexpr std::string_view GreatEffectUrl = "ui://EffectView/GreatEffect";
    static constexpr std::string_view PerfectEffectUrl = "ui://EffectView/PerfectEffect";
    static constexpr std::string_view AmazingEffectUrl = "ui://EffectView/AmazingEffect";
    static constexpr std::string_view ComBoEffectUrl = "ui://EffectView/ComboEffect";
    static constexpr std::string_view SpinItemUrl = "ui://LuckySpinView/SpinItem";
    static constexpr std::string_view TestBtnUrl = "ui://TestView/TestBtn";
    static constexpr std::string_view TestComUrl = "ui://TestView/TestCom";
    static constexpr std::string_view TestTComUrl = "ui://TestView/TestTcom";
    static constexpr std::string_view TestMcomUrl = "ui://TestView/TestMcom";
    static constexpr std::string_view LineUrl = "ui://TestView/Line";
    static constexpr std::string_view RainBowBlockUrl = "ui://EffectView/RainBowBlock";
    static constexpr std::string_view BlockLevelUrl = "ui://EffectView/BlockLevel";
    static constexpr std::string_view BlockLightUrl = "ui://EffectView/BlockLight";
    static constexpr std::string_view BoomUrl = "ui://EffectView/Boom";
    static constexpr std::string_view LightUrl = "Effect/Light";
    static constexpr std::string_view UpLevelUrl = "Effect/UpLevel";
    static constexpr std::string_view BlockGGUrl = "ui://EffectView/BlockGG";
    static constexpr std::string_view GoldEffectUrl = "ui://EffectView/GoldEffect";
    static constexpr std::string_view GoldBoomEffectUrl = "ui://EffectView/GoldBoomEffect";
    static constexpr std::string_view GoldTextEffectUrl = "ui://EffectView/GoldTextEffect";
    static constexpr std::string_view BlockCombineUrl = "ui://EffectView/BlockCombine";
};

}  // namespace RUVU
