/*
 * Shows a help page that reports the event rule_s each time it is entered and closes from
 * _CloseBtn.
 */
#include "game/views/HelpView.h"

#include "game/board/GameConfig.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {

HelpView::HelpView() { SetContent(UIConfig::HelpView); }

void HelpView::OnEnter() { Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::rule_s); }

void HelpView::InitTouchListener() { AddButtonClick("_CloseBtn", [this] { Close(); }); }

}  // namespace RUVU
