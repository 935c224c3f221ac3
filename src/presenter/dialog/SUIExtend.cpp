// Controller pages, children from URLs, points between objects and debounced buttons.
#include "presenter/dialog/SUIExtend.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/dialog/Debounce.h"

namespace Master {
namespace {

// Unscaled time, so slowing or stopping the game's time scale does not stretch the click interval.
float RealTime() { return static_cast<float>(engine::Time::unscaledTime()); }

}  // namespace

ui::GComponent* SUIExtend::ApplyControllerPage(ui::GComponent* component, const std::string& controllerName,
                                               const std::string& pageName) {
    // A null component or an unknown controller changes nothing, and the component is returned as
    // it came in.
    if (ui::Controller* controller = component ? component->GetController(controllerName) : nullptr)
        controller->SetSelectedPage(pageName);
    return component;
}

bool SUIExtend::IsControllerPage(const ui::GComponent* component, const std::string& controllerName,
                                 const std::string& pageName) {
    ui::Controller* controller = component ? component->GetController(controllerName) : nullptr;
    // A missing component or controller answers false, just like another page being selected.
    return controller && controller->selectedPage() == pageName;
}

ui::GObjectPtr SUIExtend::AddChildWithURL(ui::GComponent* component, const std::string& url) {
    ui::GObjectPtr child = ui::UIPackage::CreateObjectFromURL(url);
    // Without a component the object is still made and returned, but has no parent, so the
    // caller's pointer has to keep it.
    if (child && component) component->AddChild(child);
    return child;
}

// Local spaces here start at the top-left corner whatever the pivot, so the fraction needs no
// correction for an anchor pivot.
ui::Vector2 SUIExtend::ConvertToTargetXY(const ui::GObject* self, const ui::GObject* target, float pivotX,
                                         float pivotY) {
    // For a 200 × 100 object, the fraction (0.5, 1) is the local point (100, 100), which goes to
    // global space and from there into the target's. With a null target the global point is the
    // result.
    ui::Vector2 global = self->LocalToGlobal({self->width() * pivotX, self->height() * pivotY});
    return target ? target->GlobalToLocal(global) : global;
}

ClickTimes& SUIExtend::btnLastClickTime() {
    // Made on the first call and then shared by the buttons wired through this class, unlike the
    // table each dialog has for itself.
    static ClickTimes times;
    return times;
}

ui::GObject* SUIExtend::AddButtonClick(ui::GObject* button, std::function<void()> callback, float clickInterval) {
    if (!button) {
        engine::log::Error("SUIExtend.AddButtonClick: the button is missing");
        return nullptr;
    }
    if (clickInterval <= 0) {
        button->onClick.Add(std::move(callback));
        return button;
    }
    // Wiring a button again sets its stored time back to 0.
    btnLastClickTime()[button] = 0;
    button->onClick.Add(Debounced(btnLastClickTime(), button, clickInterval, RealTime, std::move(callback)));
    // The table is keyed by raw pointer, so the entry goes when the button leaves the stage;
    // otherwise entries would pile up, and a later object at the same address could meet an old
    // click time.
    button->onRemovedFromStage.Add([button] { btnLastClickTime().erase(button); });
    return button;
}

}  // namespace Master
