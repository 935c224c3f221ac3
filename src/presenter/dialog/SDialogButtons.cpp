// Button wiring of dialogs, debounced in game time, and switching every touch of a dialog off.
#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/dialog/Debounce.h"
#include "presenter/dialog/SDialog.h"

namespace Master {
namespace {

// Debounce clock for dialogs; it reads time() rather than the unscaledTime() that the shared
// buttons in SUIExtend use.
float GameTime() { return static_cast<float>(engine::Time::time()); }

}  // namespace

ui::GObject* SDialog::AddButtonClick(const std::string& name, Callback callback, float clickInterval) {
    // No content pane and an unknown path both end as a null button, which the overload below logs
    // and answers with nullptr.
    ui::GObjectPtr button = _contentPane ? _contentPane->GetChildByPath(name) : nullptr;
    return AddButtonClick(button.get(), std::move(callback), clickInterval);
}

ui::GObject* SDialog::AddButtonClick(ui::GObject* obj, Callback callback, float clickInterval) {
    if (!obj) {
        engine::log::Error("Dialog:AddButtonClick could not found button:" + name() + ", in:" +
                           (_contentPane ? _contentPane->resourceURL() : std::string()));
        return nullptr;
    }
    // An interval of zero or less adds the callback bare, so each click reaches it; the close
    // buttons are wired this way.
    if (clickInterval <= 0) {
        obj->onClick.Add(std::move(callback));
        return obj;
    }
    // The table is made with the first debounced button and then shared by the later ones of this
    // dialog.
    if (!_lastButtonClickTimes) _lastButtonClickTimes = std::make_unique<ClickTimes>();
    obj->onClick.Add(Debounced(*_lastButtonClickTimes, obj, clickInterval, GameTime, std::move(callback)));
    return obj;
}

void SDialog::DisabledAllTouch(ui::GObject* obj) {
    if (!obj) return;
    // The object itself goes first, then its children recursively; former touch states are not
    // recorded, so they cannot be restored from here.
    obj->SetTouchable(false);
    if (ui::GComponent* component = obj->asCom())
        for (const ui::GObjectPtr& child : component->children()) DisabledAllTouch(child.get());
}

}  // namespace Master
