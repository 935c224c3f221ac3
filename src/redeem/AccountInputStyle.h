#pragma once
// The account box of the cash-out and skin exchange screens: pink while the player types, grey while
// empty, white once filled ("tabColor"), with its focus line ("status").
namespace ui {
class GComponent;
class GTextInput;
}  // namespace ui

namespace Redeem {

// Styles `box` now and on every change, focus-in and focus-out of its `input`.
void StyleAccountInput(ui::GComponent& box, ui::GTextInput& input);

}  // namespace Redeem
