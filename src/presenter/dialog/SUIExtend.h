#pragma once
// UI functions for dialog content: controller pages, children from URLs, points between objects,
// debounced buttons, and the edges and centre of an object with setters that place them.
#include <functional>
#include <memory>
#include <string>

#include "presenter/dialog/Debounce.h"
#include "ui/UI.h"

namespace Master {

class SUIExtend {
public:
    // Selects the page when the component has the controller; returns the component.
    static ui::GComponent* ApplyControllerPage(ui::GComponent* component, const std::string& controllerName,
                                              const std::string& pageName);
    static bool IsControllerPage(const ui::GComponent* component, const std::string& controllerName,
                                 const std::string& pageName);

    // The object made from `url` (as the class bound to its item, if any), added as a child;
    // nullptr (logged by the toolkit) when the URL names nothing.
    static ui::GObjectPtr AddChildWithURL(ui::GComponent* component, const std::string& url);
    template <class T>
    static std::shared_ptr<T> AddChildWithURL(ui::GComponent* component, const std::string& url) {
        return std::dynamic_pointer_cast<T>(AddChildWithURL(component, url));
    }

    // The point at fraction (pivotX, pivotY) of `self`'s size, in `target`'s local space.
    static ui::Vector2 ConvertToTargetXY(const ui::GObject* self, const ui::GObject* target, float pivotX,
                                         float pivotY);

    // Like the dialogs' debounced buttons, measured in real (unscaled) time, with one shared table.
    static ui::GObject* AddButtonClick(ui::GObject* button, std::function<void()> callback,
                                       float clickInterval = 0.5f);

    // Edges and centre in the parent's space; the pivot counts only when it is the anchor.
    static float GetLeftX(const ui::GObject* node);
    static float GetCenterX(const ui::GObject* node);
    static float GetRightX(const ui::GObject* node);
    static float GetTopY(const ui::GObject* node);
    static float GetCenterY(const ui::GObject* node);
    static float GetBottomY(const ui::GObject* node);
    static ui::Vector2 GetLocalCenterXY(const ui::GObject* node);
    static void SetLocalCenterXY(ui::GObject* node, ui::Vector2 center);

    // The x (or y) position that puts that point of the node at tx (or ty).
    static float GetToCenterX(const ui::GObject* node, float tx);
    static float GetToCenterY(const ui::GObject* node, float ty);
    static float GetToRightX(const ui::GObject* node, float tx);
    static float GetToBottomY(const ui::GObject* node, float ty);
    // tx + (1 - px) * w * sx, ty + (1 - py) * h * sy.
    static float GetFromRightX(const ui::GObject* node, float tx);
    static float GetFromBottomY(const ui::GObject* node, float ty);

    static void SetToCenter(ui::GObject* node, float tx, float ty);
    static void SetToCenterBottom(ui::GObject* node, float tx, float ty);
    static void SetToCenterTop(ui::GObject* node, float tx, float ty);
    static void SetToLeftBottom(ui::GObject* node, float tx, float ty);
    static void SetToLeftTop(ui::GObject* node, float tx, float ty);
    static void SetToLeft(ui::GObject* node, float tx);
    static void SetToRight(ui::GObject* node, float tx);
    // Moves `node` by the distance between the two objects' centres.
    static void SetToCenter(ui::GObject* node, const ui::GObject* target);

private:
    static ClickTimes& btnLastClickTime();
};

}  // namespace Master
