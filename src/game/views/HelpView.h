#pragma once
// How to play, in a few lines.
#include "game/views/GameDialog.h"

namespace RUVU {

class HelpView : public GameDialog<HelpView> {
public:
    HelpView();

    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("_CloseBtn").get(); }
};

}  // namespace RUVU
