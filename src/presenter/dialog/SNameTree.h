#pragma once
// Child lookup by name below one UI object, with the lookups cached: names["frame"]["closeButton"]
// reaches a grandchild, and a list's items are reached by their index ("3").
#include <map>
#include <memory>
#include <string>

#include "presenter/tween_action/tw.h"
#include "ui/UI.h"

namespace Master {

class SNameTree {
public:
    SNameTree() = default;
    explicit SNameTree(const ui::GObjectPtr& owner) : _owner(owner) {}
    SNameTree(const SNameTree&) = delete;
    SNameTree& operator=(const SNameTree&) = delete;

    ui::GObjectPtr owner() const { return _owner.lock(); }
    // A new owner drops the cached lookups.
    void SetOwner(const ui::GObjectPtr& owner);

    // The child node named `name`, cached (also when no such child exists). Below an owner that is
    // not a component: an error line and a node without owner, not cached.
    SNameTree& operator[](const std::string& name);

    // Typed views of the owner: nullptr when there is none or it is of another kind.
    ui::GObject* asObject() const { return owner().get(); }
    ui::GImage* asImage() const { return View(&ui::GObject::asImage); }
    ui::GComponent* asCom() const { return View(&ui::GObject::asCom); }
    ui::GButton* asButton() const { return View(&ui::GObject::asButton); }
    ui::GLabel* asLabel() const { return View(&ui::GObject::asLabel); }
    ui::GProgressBar* asProgress() const { return View(&ui::GObject::asProgress); }
    ui::GComboBox* asComboBox() const { return View(&ui::GObject::asComboBox); }
    ui::GTextField* asTextField() const { return View(&ui::GObject::asTextField); }
    ui::GRichTextField* asRichTextField() const { return View(&ui::GObject::asRichTextField); }
    ui::GTextInput* asTextInput() const { return View(&ui::GObject::asTextInput); }
    ui::GLoader* asLoader() const { return View(&ui::GObject::asLoader); }
    ui::GList* asList() const { return View(&ui::GObject::asList); }
    ui::GGraph* asGraph() const { return View(&ui::GObject::asGraph); }
    ui::GGroup* asGroup() const { return View(&ui::GObject::asGroup); }
    ui::GMovieClip* asMovieClip() const { return View(&ui::GObject::asMovieClip); }

    // Pass-through properties of the owner; without an owner they throw std::logic_error.
    std::string text() const { return Required().text(); }
    void SetText(const std::string& value) { Required().SetText(value); }
    bool visible() const { return Required().visible(); }
    void SetVisible(bool value) { Required().SetVisible(value); }
    bool touchable() const { return Required().touchable(); }
    void SetTouchable(bool value) { Required().SetTouchable(value); }
    bool grayed() const { return Required().grayed(); }
    void SetGrayed(bool value) { Required().SetGrayed(value); }
    std::string icon() const { return Required().icon(); }
    void SetIcon(const std::string& value) { Required().SetIcon(value); }

    // Tween actions on the owner; nothing (nullptr) without an owner.
    tween::TweenPtr RunTween(const tw::ActionPtr& action) { return tw::RunTween(asObject(), action); }
    tween::TweenPtr RunTweenX(const tw::ActionPtr& action) { return tw::RunTweenX(asObject(), action); }
    void StopAllTween();

private:
    template <class T>
    T* View(T* (ui::GObject::*as)()) const {
        ui::GObjectPtr object = owner();
        return object ? (object.get()->*as)() : nullptr;
    }
    ui::GObject& Required() const;
    // The node every failed lookup below a non-component yields; it never caches anything.
    static SNameTree& None();

    // Weak: a component may keep a tree of itself without keeping itself alive.
    std::weak_ptr<ui::GObject> _owner;
    std::map<std::string, std::unique_ptr<SNameTree>> _children;
};

}  // namespace Master
