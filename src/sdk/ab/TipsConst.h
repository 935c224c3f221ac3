#pragma once
// The toast component every tip is shown with.
namespace Quarn {

struct TipsConst {
    static constexpr const char* UiPkg = "Common";
    static constexpr const char* UiName = "新通用提示";
    static constexpr const char* TipsPaht = "ui://Common/新通用提示";
};

}  // namespace Quarn
