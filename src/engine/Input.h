#pragma once
// Input as the game sees it: touches in design coordinates (the mouse is touch 0), keys and text.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class InputEventType { TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp, TextInput };

struct InputEvent {
    InputEventType type = InputEventType::TouchBegin;
    int touchId = 0;              // touches: 0 for the mouse, device finger ids from 1
    Vector2 position;             // touches: design coordinates
    std::string key;              // keys: SDL key names ("Escape", "Space", "1", "Return", "Backspace")
    std::string text;             // text input: UTF-8
};

class Input {
public:
    using Listener = std::function<void(const InputEvent&)>;

    // Listeners get every event in order; the UI stage is one of them.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    // Delivers an event now (backends, scripts and tests all come through here).
    void Inject(const InputEvent& event);

    bool IsKeyDown(const std::string& key) const;
    bool IsTouching(int touchId) const;
    Vector2 TouchPosition(int touchId) const;

    // Text input mode (an on-screen keyboard on devices): backends read it each frame.
    void SetTextInputActive(bool active) { textInputActive_ = active; }
    bool textInputActive() const { return textInputActive_; }

private:
    struct Entry { int id; Listener fn; };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    std::vector<std::string> keysDown_;
    std::vector<std::pair<int, Vector2>> touches_;
    bool textInputActive_ = false;
};

}  // namespace engine
