/*
 * Drives the star rating dialog on a booted game and checks its state, the events it tracks and
 * whether the prompt may be offered again. The fixture sends tracked events to a file in a
 * temporary folder, opens the dialog and lets a second pass, so each test begins with the dialog
 * already requested. Stars are tapped by design coordinates, other buttons are clicked by child
 * name, and RatingEvents reads the event file back.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Boot.h"
#include "app/startup/EvaluateDialog.h"
#include "app/startup/StartupDialogs.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "facade/QuarnSDK.h"
#include "game/board/GameData.h"
#include "presenter/option/SDataManager.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/share/EvaluatePresenter.h"
#include "support/TestApp.h"

namespace {

// A star button's centre in design coordinates, the dialog being centred on the root.
float StarX(int star) { return 240.f + 148.f * static_cast<float>(star - 1); }
// All five stars share this row: StarX(1) is 240 and StarX(5) is 240 + 148 * 4 = 832.
constexpr float kStarY = 1060;

class EvaluateDialogTest : public ::testing::Test {
protected:
    // The host settings go in before the app boots, and the dialogs are registered before
    // OpenEvaluate asks for one.
    EvaluateDialogTest() {
        Quarn::HostSettings host;
        host.eventsFile = events.path() / "events.jsonl";
        Quarn::InstallHostSettings(std::move(host));
        testing_support::TestAppOptions options;
        options.boot = app::Boot;
        t = std::make_unique<testing_support::TestApp>(options);
        Master::SPlayer::instance().CheckInit();
        app::RegisterStartupDialogs();
        t->Frames(1);
        Quarn::QuarnSDK::OpenEvaluate();
        t->Seconds(1);
    }
    // This body runs before the members are destroyed, so the dialogs are cleared while the app
    // still exists.
    ~EvaluateDialogTest() override {
        Master::SDialogManager::instance().Clear();
        Quarn::InstallHostSettings({});
    }

    std::shared_ptr<app::EvaluateDialog> Dialog() const {
        return Master::SDialogManager::instance().GetDialog<app::EvaluateDialog>();
    }

    // Calls the button's handler directly, without a tap position. The dialog must be open and
    // hold a child of that name.
    void Click(const char* button) const {
        ui::GObject* child = Dialog()->contentPane()->GetChild(button).get();
        child->onClick.Call(child);
    }
    // Each tracked event of the rating dialog as "name:pairs".
    std::vector<std::string> RatingEvents() const {
        std::vector<std::string> found;
        std::ifstream in(events.path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            const std::string name = event["name"];
            // dump() writes object keys in sorted order, so eb_key1 comes before eb_key2 and the
            // expected texts stay stable.
            if (name.starts_with("rate_")) found.push_back(name + ":" + event["pairs"].dump());
        }
        return found;
    }

    // Declared before the app, so the folder outlives it on destruction.
    testing_support::TempDir events{"evaluate-events"};
    std::unique_ptr<testing_support::TestApp> t;
};

// Every rating event says how many prompts the player had been shown.
TEST_F(EvaluateDialogTest, EveryRatingEventCarriesThePromptsShownSoFar) {
    t->Tap(StarX(2), kStarY);
    Click("m_btnFeedback");
    t->Seconds(1);
    // Changed between the two openings: the first three events carry 0, the last three carry 3.
    Master::SDataManager::GetOption<RUVU::GameData>().data.evaluateCount = 3;
    Quarn::QuarnSDK::OpenEvaluate();
    t->Seconds(1);
    t->Tap(StarX(5), kStarY);
    Click("m_btnGp");
    EXPECT_EQ(RatingEvents(), (std::vector<std::string>{
                                  R"(rate_show:{"eb_key1":"0"})", R"(rate_rate:{"eb_key1":"0","eb_key2":"2"})",
                                  R"(rate_feedback:{"eb_key1":"0"})", R"(rate_show:{"eb_key1":"3"})",
                                  R"(rate_rate:{"eb_key1":"3","eb_key2":"5"})", R"(rate_evaluation:{"eb_key1":"3"})"}));
}

TEST_F(EvaluateDialogTest, OnlyTheFirstStarCountsAndThePromptIsNeverOfferedAgain) {
    ASSERT_TRUE(Dialog());
    // The dialog is already open here and the answer is still Ok, so the Error at the end comes
    // from the rating, not from the opening.
    ASSERT_EQ(Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate(), Quarn::ResultCode::Ok);
    t->Tap(StarX(3), kStarY);
    t->Seconds(1);
    t->Tap(StarX(5), kStarY);
    EXPECT_EQ(Dialog()->starCount(), 3);
    EXPECT_EQ(Dialog()->ratingType(), 1);
    EXPECT_EQ(Dialog()->contentPane()->GetController("state")->selectedPage(), "feedback");
    EXPECT_EQ(Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate(), Quarn::ResultCode::Error);
}

// Five stars select the "evaluate" page, where three stars select "feedback".
TEST_F(EvaluateDialogTest, FiveStarsLightEveryStarAndOfferTheStorePage) {
    t->Tap(StarX(5), kStarY);
    t->Seconds(1);
    ui::GComponent* stars = Dialog()->contentPane()->GetChild("star_node")->asCom();
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(stars->GetChild("star_" + std::to_string(i))->alpha(), 1) << i;
    EXPECT_EQ(Dialog()->contentPane()->GetController("state")->selectedPage(), "evaluate");
    EXPECT_TRUE(stars->GetChild("m_btnMak")->visible());
    EXPECT_FALSE(stars->GetChild("m_head")->visible());
}

}  // namespace
