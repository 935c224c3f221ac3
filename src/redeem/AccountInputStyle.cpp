/*
 * Sets the box's two controllers from its input's focus and text. The handlers hold both objects
 * by reference, so box and input must outlive them.
 */
#include "redeem/AccountInputStyle.h"

#include "ui/Controller.h"
#include "ui/GComponent.h"
#include "ui/GTextInput.h"

namespace Redeem {
namespace {

void Restyle(ui::GComponent& box, const ui::GTextInput& input, bool focused) {
    // Focus is tested before content, so an empty box is pink while focused.
    const char* color = focused ? "pink" : input.text().empty() ? "gray" : "white";
    box.GetController("tabColor")->SetSelectedPage(color);
    box.GetController("status")->SetSelectedPage(focused ? "focus" : "blur");
}

}  // namespace

void StyleAccountInput(ui::GComponent& box, ui::GTextInput& input) {
    input.onChanged.Add([&box, &input] { Restyle(box, input, true); });
    input.onFocusIn.Add([&box, &input] { Restyle(box, input, true); });
    input.onFocusOut.Add([&box, &input] { Restyle(box, input, false); });
    Restyle(box, input, false);
}

}  // namespace Redeem
