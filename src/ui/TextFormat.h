#pragma once
// How a text field's text looks and sits in its box.
#include <string>

#include "engine/Renderer.h"

namespace ui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };
// None: the box keeps its size; Both: the box fits the text (no wrapping); Height: the text wraps
// at the box's width and the height fits it; Shrink: the font shrinks until the text fits the box.
enum class AutoSizeType { None, Both, Height, Shrink };

struct TextFormat {
    TextFormat();  // the defaults of UIConfig

    std::string font;
    float size = 24;
    engine::Color color = engine::Color::Black();
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    bool bold = false;
    float outline = 0;
    engine::Color outlineColor = engine::Color::Black();
    float lineSpacing = 0;  // extra design units between lines

    engine::TextStyle ToStyle() const;
};

}  // namespace ui
