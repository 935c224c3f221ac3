#pragma once
// Events of UI objects: a listener holds callbacks; a context tells a callback who sent the event,
// which touch caused it and where, and lets it stop the bubbling or capture the touch.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace ui {

class GObject;
class GRoot;

class EventContext {
public:
    EventContext() = default;
    EventContext(GObject* sender, std::any data) : sender_(sender), data_(std::move(data)) {}

    GObject* sender() const { return sender_; }        // the object whose listener runs
    GObject* initiator() const { return initiator_; }  // the object the touch hit
    int touchId() const { return touchId_; }
    engine::Vector2 position() const { return position_; }  // root (design) coordinates
    const std::any& data() const { return data_; }
    // The data as a string (link tags, list items' names); empty when it holds something else.
    std::string dataString() const;

    void StopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    // The moves and the end of this touch also reach the sender while the touch lasts, wherever it is.
    void CaptureTouch();
    void UncaptureTouch();

private:
    friend class GRoot;
    GObject* sender_ = nullptr;
    GObject* initiator_ = nullptr;
    GRoot* root_ = nullptr;
    int touchId_ = -1;
    engine::Vector2 position_;
    std::any data_;
    bool stopped_ = false;
};

class EventListener {
public:
    using Callback = std::function<void(EventContext&)>;
    using Callback0 = std::function<void()>;

    int Add(Callback callback);
    int Add(Callback0 callback);
    void Remove(int id);
    void Clear() { entries_.clear(); }
    // Replaces every callback by this one.
    int Set(Callback callback);
    int Set(Callback0 callback);
    bool isEmpty() const { return entries_.empty(); }

    // Runs the callbacks in order over a snapshot, so callbacks may add or remove listeners.
    void Call(EventContext& context);
    void Call(GObject* sender, std::any data = {});

private:
    struct Entry { int id; Callback fn; };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace ui
