#pragma once
// The dialog registry (one open dialog per class, the game paused while any is registered) and the
// wait list, which opens queued dialogs one after another with a second of calm between them.
// One per run of the app, stepped by the player runtime's update chain.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "presenter/dialog/ClassName.h"
#include "presenter/dialog/SDialog.h"

namespace Master {

class SDialogManager {
public:
    SDialogManager();
    SDialogManager(const SDialogManager&) = delete;
    SDialogManager& operator=(const SDialogManager&) = delete;

    static SDialogManager& instance();

    // The registered dialog of class T, or a new one registered under the class name; then opened.
    // Nothing, and one error line, when a new one cannot be made (its package cannot be read).
    template <class T, class... A>
    std::shared_ptr<T> OpenDialog(A&&... args);
    template <class T>
    std::shared_ptr<T> GetDialog() const;
    template <class T>
    bool HasDialog() const { return _dialogs.contains(ClassName<T>()); }
    template <class T>
    void CloseDialog();
    void CloseAllDialog();
    // The back key: presses the top open dialog's back button when it can be tapped. False when no
    // dialog is open.
    bool PressBack();
    bool hasAnyDialog() const { return !_dialogs.empty(); }

    // Called by the dialogs themselves.
    void OnDialogOpen(SDialog* dialog);
    void OnDialogClose(SDialog* dialog);

    // Queues an opener; it runs at once when no dialog is registered.
    void AddDialogToWaitList(std::function<void()> callback);
    bool hasWaitingDialog() const { return !_waitCreateDialogList.empty(); }
    void CheckDialogWaitList();
    // Forgets registered dialogs (without closing them) and queued openers.
    void Clear();
    void Update();

private:
    void Register(const std::string& name, std::shared_ptr<SDialog> dialog);
    void UpdateRunning();

    static void LogOpenFailure(const std::string& name, const std::exception& error);

    std::map<std::string, std::shared_ptr<SDialog>> _dialogs;
    std::vector<std::function<void()>> _waitCreateDialogList;
    float _emptyDialogDuration = 0;
};

template <class T, class... A>
std::shared_ptr<T> SDialogManager::OpenDialog(A&&... args) {
    std::shared_ptr<T> dialog = GetDialog<T>();
    if (!dialog) {
        // A dialog whose package cannot be read stays closed; the game goes on without it.
        try {
            dialog = std::make_shared<T>();
        } catch (const std::exception& error) {
            LogOpenFailure(ClassName<T>(), error);
            return nullptr;
        }
        Register(ClassName<T>(), dialog);
    }
    dialog->Open(SDialog::MakeArgs(std::forward<A>(args)...));
    return dialog;
}

template <class T>
std::shared_ptr<T> SDialogManager::GetDialog() const {
    auto found = _dialogs.find(ClassName<T>());
    return found == _dialogs.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

template <class T>
void SDialogManager::CloseDialog() {
    if (auto dialog = GetDialog<T>(); dialog && dialog->isOpen()) dialog->Close();
}

}  // namespace Master
