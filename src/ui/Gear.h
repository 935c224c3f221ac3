#pragma once
// A gear: one property of an object given per page of a controller of its parent (position, size,
// look, colour, text, icon, or on which pages it is shown). Pages without a value use the default,
// the property as the object had it when the gear was made; setting the property while the gear is
// not writing it records the new value for the page in force.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tween/Tween.h"
#include "ui/GObject.h"

namespace ui {

class Gear {
public:
    struct Value {
        Vector2 vec;            // XY: position; Size: size
        float alpha = 1;        // Look
        float rotation = 0;     // Look
        bool grayed = false;    // Look
        bool touchable = true;  // Look
        Color color;            // Color
        std::string text;       // Text, Icon
    };

    Gear(GObject* owner, GearType type, Controller* controller);
    ~Gear();
    Gear(const Gear&) = delete;
    Gear& operator=(const Gear&) = delete;

    GearType type() const { return type_; }
    Controller* controller() const { return controller_; }

    void SetPageValue(int page, Value value) { values_[page] = std::move(value); }
    // Display gears: the pages on which the object is shown.
    void SetShownPages(std::vector<int> pages) { shown_ = std::move(pages); }
    // Text and icon gears: each page value is replaced by `change` of it; when one changed, the
    // selected page's value is written again.
    void ChangePageTexts(const std::function<std::string(const std::string&)>& change);
    // Position, size and look move to a new page's value over `duration` seconds.
    void SetTween(float duration, tween::Ease ease);

    // Writes the value of the selected page; `animate` uses the tween when there is one.
    void Apply(bool animate);
    // The owner's property was set from outside: remember it for the selected page.
    void UpdateState();
    // Display gears: shown on the selected page.
    bool Shows() const;

private:
    Value Capture() const;
    void Write(const Value& value);
    const Value& Selected() const;

    friend class Controller;
    GObject* owner_;
    GearType type_;
    Controller* controller_;  // null once the controller is gone: the gear keeps its default
    Value default_;
    std::map<int, Value> values_;
    std::vector<int> shown_;
    float tweenDuration_ = 0;
    tween::Ease tweenEase_ = tween::Ease::OutQuad;
    tween::TweenPtr running_;
};

}  // namespace ui
