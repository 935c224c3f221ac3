#pragma once
// The small translucent buttons testers tap to step through a setting (language, currency): a
// 150 × 50 black pane at 0.3 opacity with a magenta label, on the top layer.
#include <memory>
#include <string>

#include "ui/UI.h"

namespace Master {

struct TestModeButton {
    static constexpr float Width = 150, Height = 50;

    ui::GComponentPtr button;
    std::shared_ptr<ui::GTextField> label;

    // Added to the top layer; the caller places it.
    static TestModeButton Make(const std::string& name, const std::string& text, ui::AlignType align);
};

}  // namespace Master
