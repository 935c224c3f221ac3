#pragma once
// Hands the board the hooks through which it drives the main view and the prop view.
namespace RUVU {

void RegisterMainViews();

}  // namespace RUVU
