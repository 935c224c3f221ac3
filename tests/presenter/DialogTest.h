#pragma once
// A headless app with a UI root, the tweening package and the player runtime on the virtual clock,
// the test package "DialogTest", and test dialogs that write down every step they get.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/dialog/SDialogX.h"
#include "presenter/runtime/SPlayer.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace presenter_test {

// Every step of the test dialogs, as "Class.Step", in order.
inline std::vector<std::string>& DialogSteps() {
    static std::vector<std::string> steps;
    return steps;
}

// Each concrete class builds its content in its own constructor, so the content is named after it.
template <class T>
class RecordingDialog : public Master::SDialogX<T> {
public:
    void InitData(const Master::SDialog::Args& args) override {
        Record("InitData");
        lastArgs = args;
    }
    void OnInit() override { Record("OnInit"); }
    void OnEnter() override { Record("OnEnter"); }
    void OnExit() override { Record("OnExit"); }
    void InitTouchListener() override { Record("InitTouchListener"); }
    void OnClose() override { Record("OnClose"); }

    Master::SDialog::Args lastArgs;

private:
    void Record(const char* step) { DialogSteps().push_back(Master::ClassName<T>() + "." + step); }
};

class FramedDialog : public RecordingDialog<FramedDialog> {
public:
    FramedDialog() { SetContentWith("DialogTest", "FramedDialog", FixMode::Center); }
};
class PlainDialog : public RecordingDialog<PlainDialog> {
public:
    PlainDialog() { SetContentWith("DialogTest", "PlainDialog", FixMode::Center); }
};
class FullDialog : public RecordingDialog<FullDialog> {
public:
    FullDialog() { SetContentWith("DialogTest", "FullDialog", FixMode::Full); }
};
// Animates its own content: only waits before it takes touches.
class AnimatedDialog : public RecordingDialog<AnimatedDialog> {
public:
    AnimatedDialog() { SetContentWith("DialogTest", "PlainDialog", FixMode::Center); }
    bool useContentAnimation() const override { return true; }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogSteps().clear();
        engine::Time::SetTimeScale(1);
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/presenter/data");
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        root = std::make_shared<ui::GRoot>();
        root->Install(app.app());
        tween::Package::Install(app.app());
        Master::SPlayer::instance().CheckInit();
        // The app's first frame lasts no time.
        app.Frames(1);
    }
    void TearDown() override {
        Master::SDialogManager::instance().Clear();
        root->Uninstall();
        root.reset();
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
        engine::log::SetSink({});
        engine::Time::SetTimeScale(1);
    }

    static Master::SDialogManager& Manager() { return Master::SDialogManager::instance(); }
    void Seconds(double seconds) { app.Seconds(seconds); }
    // The root's children of that name (dialogs and modal layers live there).
    int OnRoot(const std::string& name) const {
        int count = 0;
        for (const auto& child : root->children()) count += child->name() == name && !child->isDisposed();
        return count;
    }
    std::vector<std::string> StepsOf(std::string_view dialog) const {
        std::vector<std::string> found;
        for (const std::string& step : DialogSteps())
            if (step.starts_with(std::string(dialog) + ".")) found.push_back(step);
        return found;
    }

    testing_support::TestApp app;
    std::shared_ptr<ui::GRoot> root;
    std::vector<std::string> errors;
};

}  // namespace presenter_test
