#include "presenter/dialog/SDialogManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/runtime/SPlayer.h"
#include "ui/GRoot.h"

namespace Master {
namespace {

// Calm after the last dialog closed before the next queued one opens.
constexpr float kWaitListPause = 1.f;

}  // namespace

SDialogManager::SDialogManager() { SPlayer::AddUpdate(this, [this] { Update(); }); }

SDialogManager& SDialogManager::instance() {
    static RunInstance<SDialogManager> s_instance;
    return s_instance.Get();
}

void SDialogManager::LogOpenFailure(const std::string& name, const std::exception& error) {
    engine::log::Error("dialog " + name + " cannot open: " + error.what());
}

void SDialogManager::Register(const std::string& name, std::shared_ptr<SDialog> dialog) {
    dialog->SetName(name);
    _dialogs[name] = std::move(dialog);
}

void SDialogManager::CloseAllDialog() {
    // Closing can lead to OnDialogClose, which erases from the map, so the loop walks a copy; its
    // shared pointers also keep each dialog alive until the loop ends.
    std::vector<std::shared_ptr<SDialog>> open;
    for (const auto& [name, dialog] : _dialogs) open.push_back(dialog);
    for (const auto& dialog : open) dialog->Close();
}

// Dialogs go to the top of the root as they open, so the last open one there is the one on top.
bool SDialogManager::PressBack() {
    ui::GRoot* root = ui::GRoot::inst();
    // Without a root the index starts at -1 and the loop is skipped.
    for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i) {
        auto* dialog = dynamic_cast<SDialog*>(root->GetChildAt(i).get());
        if (!dialog || !dialog->isOpen()) continue;
        ui::GObject* button = dialog->BackButton();
        if (button && button->visible() && button->touchable()) button->onClick.Call(button);
        // The topmost open dialog takes the key even when its button is missing, hidden or
        // untouchable, so dialogs below it never see the press.
        return true;
    }
    return false;
}

void SDialogManager::OnDialogOpen(SDialog*) { UpdateRunning(); }

void SDialogManager::OnDialogClose(SDialog* dialog) {
    // Only the dialog registered under the name: one opened by hand must not unregister it.
    auto found = _dialogs.find(ClassName(typeid(*dialog)));
    // The erase may release the last reference to the dialog, so the pointer is not used after it.
    if (found != _dialogs.end() && found->second.get() == dialog) _dialogs.erase(found);
    UpdateRunning();
}

void SDialogManager::UpdateRunning() { SPlayer::SetIsRunning(_dialogs.empty()); }

void SDialogManager::AddDialogToWaitList(std::function<void()> callback) {
    _emptyDialogDuration = 0;
    // A dialog queued by a player action keeps the action open until it has opened and joined it.
    if (SActionHold action = SDataManager::CurrentAction())
        callback = [callback = std::move(callback), action = std::move(action)] { callback(); };
    _waitCreateDialogList.push_back(std::move(callback));
    CheckDialogWaitList();
}

void SDialogManager::CheckDialogWaitList() {
    if (hasAnyDialog() || _waitCreateDialogList.empty()) return;
    // The opener is moved out and its slot erased before the call, because it may queue another
    // one and so change the vector.
    std::function<void()> callback = std::move(_waitCreateDialogList.front());
    _waitCreateDialogList.erase(_waitCreateDialogList.begin());
    if (callback) callback();
}

void SDialogManager::Clear() {
    _dialogs.clear();
    _waitCreateDialogList.clear();
}

void SDialogManager::Update() {
    if (hasAnyDialog()) {
        _emptyDialogDuration = 0;
        return;
    }
    // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, and the third frame opens the next one.
    _emptyDialogDuration += engine::Time::deltaTime();
    if (_emptyDialogDuration >= kWaitListPause && !_waitCreateDialogList.empty()) CheckDialogWaitList();
    // An opener that registered a dialog restarts the count; one that registered none leaves it,
    // so the next opener follows on the next frame without a new pause.
    if (hasAnyDialog()) _emptyDialogDuration = 0;
}

}  // namespace Master
