#pragma once
// The test panel opened on a running board game, its entries found by key and tapped as a tester
// taps them (scrolled into view first).
#include <string>

#include "debug_panel/TestView.h"
#include "facade/QuarnSDK.h"
#include "game/BoardGameTest.h"
#include "game/DialogTest.h"
#include "presenter/dialog/SDialogManager.h"
#include "ui/GList.h"

namespace test_panel_test {

class TestPanelTest : public board_game_test::BoardGameTest {
protected:
    RUVU::TestView& Open() {
        Quarn::QuarnSDK::OpenTestView();
        panel = Master::SDialogManager::instance().GetDialog<RUVU::TestView>();
        EXPECT_NE(panel, nullptr);
        app().Seconds(dialog_test::kShown);
        return *panel;
    }
    bool IsOpen() const { return RUVU::TestView::isShowing(); }
    ui::GList& List() { return *dialog_test::Child(*panel, "_List")->asList(); }

    // The `nth` entry of that key; the test fails when there is none.
    ui::GComponent& Entry(const std::string& key, int nth = 0) {
        ui::GList& list = List();
        for (int i = 0; i < list.numChildren(); ++i) {
            ui::GObject* item = list.GetChildAt(i).get();
            if (item->name() == key && nth-- == 0) {
                list.ScrollToView(i);
                app().Frames(1);
                return *item->asCom();
            }
        }
        ADD_FAILURE() << "no entry " << key;
        return *list.GetChildAt(0)->asCom();
    }
    // Opens the panel and taps a button entry, which closes the panel.
    void TapButton(const std::string& key, int nth = 0) {
        Open();
        dialog_test::Tap(app(), &Entry(key, nth));
        app().Frames(1);
    }
    // Types into the entry's inputs and taps its button; the result field's text.
    std::string Submit(const std::string& key, const std::string& first, const std::string& second = "") {
        ui::GComponent& entry = Entry(key);
        entry.GetChild("n11")->SetText(first);
        if (ui::GObjectPtr other = entry.GetChild("n15")) other->SetText(second);
        dialog_test::Tap(app(), entry.GetChild("n12").get());
        app().Frames(1);
        return entry.GetChild("n13")->text();
    }

    std::shared_ptr<RUVU::TestView> panel;
};

}  // namespace test_panel_test
