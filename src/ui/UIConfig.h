#pragma once
// Settings every UI object shares: default text format, modal layer, touch and button feel.
#include <string>

#include "engine/Math.h"

namespace ui {

struct UIConfig {
    // The family text fields use when they name none ("" = the renderer's CJK-capable default).
    static inline std::string defaultFont;
    static inline float defaultFontSize = 24;
    static inline engine::Color defaultTextColor = engine::Color::Black();
    // The interface language's code ("" for none): line breaking follows its typesetting.
    static inline std::string language;
    // The colour of the dimming layer under modal objects.
    static inline engine::Color modalLayerColor{0, 0, 0, 0.6f};
    // A touch that moves this far (design units) starts dragging a scroll pane.
    static inline float touchDragSensitivity = 10;
    static inline float scrollDuration = 0.3f;
    // Buttons shrink to this scale while pressed, over this many seconds.
    static inline float buttonDownScale = 0.94f;
    static inline float buttonDownDuration = 0.08f;
};

}  // namespace ui
