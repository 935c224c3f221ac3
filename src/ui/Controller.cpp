/*
 * Keeps the selected and previous page as indexes into the page list and passes a change on.
 * Selection by name is turned into an index and goes through SetSelectedIndex, which updates both
 * indexes, has the owner tell its children, then calls the listeners.
 */
#include "ui/Controller.h"

#include "engine/Log.h"
#include "ui/GComponent.h"
#include "ui/Gear.h"

namespace ui {
namespace {
// GetPageName returns a reference, so its fallback must be an object that outlives the call.
const std::string kNoPage;
}

Controller::Controller(GComponent* owner, std::string name, std::vector<std::string> pages)
    : owner_(owner), name_(std::move(name)), pages_(std::move(pages)) {
    if (pages_.empty()) selected_ = -1;
}

Controller::~Controller() {
    for (Gear* gear : gears_) gear->controller_ = nullptr;
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        engine::log::Error("ui: controller \"" + name_ + "\" has no page " + std::to_string(index));
        return;
    }
    // Selecting the current page again leaves previous_ alone and notifies nobody, which also ends
    // a loop of handlers that select the same page back.
    if (index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    if (owner_) owner_->ApplyController(this);
    onChanged.Call(owner_, this);
}

const std::string& Controller::selectedPage() const { return GetPageName(selected_); }

void Controller::SetSelectedPage(const std::string& page) {
    int index = GetPageIndex(page);
    if (index < 0) {
        engine::log::Error("ui: controller \"" + name_ + "\" has no page \"" + page + "\"");
        return;
    }
    SetSelectedIndex(index);
}

const std::string& Controller::previousPage() const { return GetPageName(previous_); }

const std::string& Controller::GetPageName(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)] : kNoPage;
}

int Controller::GetPageIndex(const std::string& page) const {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == page) return static_cast<int>(i);
    return -1;
}

}  // namespace ui
