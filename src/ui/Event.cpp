/*
 * Stores callbacks under ids and runs them with a shared context, through which they read the
 * event's data or capture its touch.
 */
#include "ui/Event.h"

#include <algorithm>

#include "ui/GRoot.h"

namespace ui {

// The pointer form of any_cast yields null on another type instead of throwing.
std::string EventContext::dataString() const {
    if (const auto* s = std::any_cast<std::string>(&data_)) return *s;
    return {};
}

// Has no effect on a context built by Call(sender, data), which has no root.
void EventContext::CaptureTouch() {
    if (root_ && sender_) root_->CaptureTouch(touchId_, sender_);
}

void EventContext::UncaptureTouch() {
    if (root_ && sender_) root_->UncaptureTouch(touchId_, sender_);
}

int EventListener::Add(Callback callback) {
    entries_.push_back({nextId_, std::move(callback)});
    // Ids are not reused, even after Set or Clear, so an old id cannot remove a newer callback.
    return nextId_++;
}

int EventListener::Add(Callback0 callback) {
    return Add(Callback([fn = std::move(callback)](EventContext&) { fn(); }));
}

void EventListener::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

int EventListener::Set(Callback callback) {
    entries_.clear();
    return Add(std::move(callback));
}

int EventListener::Set(Callback0 callback) {
    entries_.clear();
    return Add(std::move(callback));
}

void EventListener::Call(EventContext& context) {
    if (entries_.empty()) return;
    // If the first callback removes the second and adds a third, neither of those runs in this
    // call.
    auto snapshot = entries_;
    for (auto& e : snapshot) {
        bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
        if (stillThere) e.fn(context);
    }
}

void EventListener::Call(GObject* sender, std::any data) {
    EventContext context(sender, std::move(data));
    Call(context);
}

}  // namespace ui
