/*
 * Keeps the touches and keys that are down and passes each event to the listeners in the order
 * they were added. The state changes before the listeners run, so one that calls IsTouching during
 * a TouchEnd already finds that touch gone.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

int Input::AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Input::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Input::Inject(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::TouchBegin:
        case InputEventType::TouchMove: {
            // A second begin for a held touch only moves it, and a move without a begin stores
            // nothing; listeners get both events all the same.
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.first == event.touchId; });
            if (it != touches_.end()) it->second = event.position;
            else if (event.type == InputEventType::TouchBegin) touches_.emplace_back(event.touchId, event.position);
            break;
        }
        case InputEventType::TouchEnd:
            std::erase_if(touches_, [&](auto& t) { return t.first == event.touchId; });
            break;
        case InputEventType::KeyDown:
            // A repeated KeyDown keeps a single entry but still reaches the listeners.
            if (!IsKeyDown(event.key)) keysDown_.push_back(event.key);
            break;
        case InputEventType::KeyUp:
            std::erase(keysDown_, event.key);
            break;
        case InputEventType::TextInput:
            break;
    }
    // Listeners may add or remove listeners: walk the ids present now, skipping removed ones.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (auto& l : listeners_) ids.push_back(l.id);
    // A listener added during this loop is not among the ids, so it first hears a later event.
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->fn;  // the listener may remove itself while running
        fn(event);
    }
}

bool Input::IsKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool Input::IsTouching(int touchId) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](auto& t) { return t.first == touchId; });
}

Vector2 Input::TouchPosition(int touchId) const {
    for (auto& t : touches_)
        if (t.first == touchId) return t.second;
    // An unknown touch gives a default Vector2; IsTouching tells it from a real position.
    return {};
}

}  // namespace engine
