#pragma once
// Measuring text for layout without any window: a small software renderer of our own measures in
// design units, so layout is the same headless, in tests and on screen.
#include <string_view>

#include "engine/Renderer.h"

namespace ui {

engine::TextMetrics MeasureText(std::string_view utf8, const engine::TextStyle& style);

}  // namespace ui
