#pragma once
// Reaching into an open dialog as the player does: its children by path, its controller pages, and
// taps on the middle of a child in design coordinates.
#include <string>

#include "presenter/dialog/SDialog.h"
#include "support/TestApp.h"
#include "ui/UI.h"

namespace dialog_test {

// The dialogs of the board screen take touches once their content has popped in.
constexpr double kShown = 0.7;

inline ui::GObject* Child(const Master::SDialog& dialog, const std::string& path) {
    return dialog.contentPane()->GetChildByPath(path).get();
}

inline std::string Page(const Master::SDialog& dialog, const std::string& path, const std::string& controller) {
    ui::GObject* holder = path.empty() ? dialog.contentPane().get() : Child(dialog, path);
    return holder->asCom()->GetController(controller)->selectedPage();
}

inline void Tap(testing_support::TestApp& app, const ui::GObject* object) {
    const ui::Vector2 at = object->LocalToGlobal({object->width() / 2, object->height() / 2});
    app.Tap(at.x, at.y);
}

inline void TapChild(testing_support::TestApp& app, const Master::SDialog& dialog, const std::string& path) {
    Tap(app, Child(dialog, path));
}

}  // namespace dialog_test
