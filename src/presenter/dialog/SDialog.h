#pragma once
// A modal dialog: content built from a UI package item, opened over a dimming layer with a show
// animation, closed with a hide animation after which it disposes itself. While open it is in the
// dialog registry, which pauses the game. Concrete dialogs derive from SDialogX<T>.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "presenter/dialog/Debounce.h"
#include "presenter/option/SAction.h"
#include "presenter/dialog/SNameTree.h"
#include "ui/UI.h"

namespace Master {

class SDialog : public ui::GComponent {
public:
    enum class FixMode { Center = 0, Full = 1 };
    // The opening arguments, one value each.
    using Args = std::vector<std::any>;
    using Callback = std::function<void()>;

    SDialog() = default;

    // Overridable steps, in the order the dialog runs them.
    virtual bool useContentAnimation() const { return false; }
    virtual float modalLayerAlpha() const { return 0.7f; }
    virtual void InitData(const Args& args) { (void)args; }
    virtual void DoShowAnimation();
    virtual void OnShowAnimationFinish();
    virtual void DoHideAnimation();
    virtual void OnClose() {}
    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void InitTouchListener() = 0;
    virtual void ShowModelLayer();
    // Touches behind the dialog end here; the base only swallows them.
    virtual void OnTouchModalLayer() {}
    virtual void RemoveModalLayer();
    virtual void OnCloseAnimationFinish();
    // An award dialog opened during a player action is part of it (what it pays, the video that
    // multiplies it): the action is committed once the dialog has closed. Menus are not.
    virtual bool joinsAction() const { return false; }
    // The button the back key (Escape on desktop) presses while this dialog is on top; none: the
    // key does nothing here.
    virtual ui::GObject* BackButton() { return nullptr; }

    // Called from the concrete dialog's own constructor: the content is named after the class being
    // built. A missing package or item is the toolkit's error.
    void SetContentWith(const std::string& pkgName, const std::string& resName, FixMode fixMode);
    // Nothing when already open.
    void Open(const Args& args = {});
    // Nothing when not open.
    void Close();

    // The child at dotted path `name` of the content, wired as below.
    ui::GObject* AddButtonClick(const std::string& name, Callback callback, float clickInterval = 0.5f);
    // Adds `callback` to the object's clicks; with `clickInterval` > 0 a click less than that many
    // seconds of game time after the last accepted one is ignored. A missing object is logged.
    ui::GObject* AddButtonClick(ui::GObject* obj, Callback callback, float clickInterval = 0.5f);

    // The argument at `index` as a T; `defaultValue` when there are fewer arguments. An argument
    // of another type throws std::bad_any_cast.
    template <class T>
    static T TryGetArgs(const Args& args, int index, T defaultValue);
    // The values as opening arguments; text literals become std::string.
    template <class... A>
    static Args MakeArgs(A&&... values) {
        return Args{ToArg(std::forward<A>(values))...};
    }

    // Makes `obj` and everything below it untouchable.
    static void DisabledAllTouch(ui::GObject* obj);

    // Makes the dialog part of the action under way, or of a new one, until it closes: a video it
    // counted now and the reward it books seconds later reach the disk together.
    void HoldAction();

    const ui::GComponentPtr& contentPane() const { return _contentPane; }
    SNameTree& names();
    ui::EventListener& onClose();
    bool isOpen() const { return _isOpen; }

private:
    template <class A>
    static std::any ToArg(A&& value) {
        if constexpr (std::is_convertible_v<A, const char*>) return std::string(value);
        else return std::any(std::forward<A>(value));
    }
    void OnRemovedFromStage();
    void RemovePlayerListener();
    void WireCloseButton(ui::GComponent* holder);

    bool _isRemovePlayerListener = false;
    ui::GComponentPtr _contentPane;
    ui::GGraphPtr _modalLayer;
    bool _isOpen = false;
    std::unique_ptr<ui::EventListener> _onClose;
    std::unique_ptr<SNameTree> _names;
    std::unique_ptr<ClickTimes> _lastButtonClickTimes;
    int _removedFromStageListener = 0;
    SActionHold _action;  // the action this dialog is part of, until it closes
};

template <class T>
T SDialog::TryGetArgs(const Args& args, int index, T defaultValue) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return defaultValue;
    return std::any_cast<T>(args[static_cast<std::size_t>(index)]);
}

}  // namespace Master
