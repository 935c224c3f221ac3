#pragma once
// The advertising presenter booted headless on an advert configuration the test writes, with a host
// that records what it is asked, answers shows as told and keeps the video callbacks until the test
// plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SimulatedProxy.h"
#include "support/TestApp.h"

namespace ad_test {

// Records every call as "Method:arg:arg"; an event without statistics shows as "null".
class RecordingHost : public Quarn::SimulatedProxy {
public:
    bool showAnswer = true;
    std::string abContent;  // the A/B content of every name
    std::vector<std::string> calls;
    Action close, reward, fail;

    void On(const std::string& key) override { Record("On", key); }
    void LoadAd(int position) override { Record("LoadAd", position); }
    bool Load2ShowAd(int position, const Quarn::AdEvent* event, Action callback) override {
        Record("Load2ShowAd", position, Text(event));
        close = std::move(callback);
        return showAnswer;
    }
    bool ShowOpenAd(int position, const Quarn::AdEvent* event, Action callback) override {
        Record("ShowOpenAd", position, Text(event));
        close = std::move(callback);
        return showAnswer;
    }
    void Load2ShowRewardAd(int position, const Quarn::AdEvent* event, Action callback, Action failCallback) override {
        Record("Load2ShowRewardAd", position, Text(event));
        reward = std::move(callback);
        fail = std::move(failCallback);
    }
    void Load2ShowBanner(int position, const Quarn::AdEvent* event) override {
        Record("Load2ShowBanner", position, Text(event));
    }
    void SetBannerVisible(bool isVisible) override { Record("SetBannerVisible", isVisible); }
    void AdPageShow(int position, const Quarn::AdEvent* event) override { Record("AdPageShow", position, Text(event)); }
    void AdPageClick(int position, const Quarn::AdEvent* event) override { Record("AdPageClick", position, Text(event)); }
    void AddAdListener(int position, Quarn::AdAction) override { Record("AddAdListener", position); }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool CalledStartingWith(const std::string& method) const {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(method); });
    }

protected:
    std::string TestConfig() const override { return R"({"log":true,"testmode":true})"; }
    std::string AbContent(const std::string&) const override { return abContent; }

private:
    static std::string Text(const Quarn::AdEvent* event) { return event ? event->ToString() : "null"; }
    template <class... Args>
    void Record(const std::string& method, const Args&... args) {
        std::string call = method;
        ((call += ":" + Master::Util::ToText(args)), ...);
        calls.push_back(call);
    }
};

// Rewarded ji_3 and ji_2 with daily allowances; interstitials fl_1 and fl_2 whose thresholds come from
// the A/B members "first", "count" and "time" (0, off, by default), listed out of evaluation order;
// fl_2 without filters; a banner, which the presenter skips.
inline const std::string kConfigure = R"({"AdConfigures":[
  {"SdkAdConfigureType":"Reward","StatictKey":"ji_3","AdCountConfigures":[
    {"UsedType":"AD","NeedResetEverDay":true,"MaxCount":5},
    {"UsedType":"FREE","NeedResetEverDay":false,"MaxCount":2}]},
  {"SdkAdConfigureType":"Reward","StatictKey":"ji_2","AdCountConfigures":[
    {"UsedType":"FREE","NeedResetEverDay":true,"MaxCount":3},
    {"UsedType":"FREE","NeedResetEverDay":true,"MaxCount":9}]},
  {"SdkAdConfigureType":"Full","StatictKey":"fl_1","AdFilterConfigures":[
    {"SdkFilterConfigureType":"TimeInterval","ControllerKey":"time"},
    {"SdkFilterConfigureType":"CountInterval","ControllerKey":"count"},
    {"SdkFilterConfigureType":"FirstNoShow","ControllerKey":"first"}]},
  {"SdkAdConfigureType":"Full","StatictKey":"fl_2"},
  {"SdkAdConfigureType":"Banner","StatictKey":"fl_0"}
]})";

class AdTest : public ::testing::Test {
protected:
    using Presenter = Quarn::AdSdkPresenter;
    using Id = Quarn::SdkIdentify;
    using Used = Quarn::UsedType;

    AdTest() {
        engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~AdTest() override {
        app.reset();
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
        Master::Util::SetIsTestMode(false);
        Quarn::InstallHostSettings({});
    }

    // Boots the app and the presenter on `configure` (nullptr: no configuration at all), then moves
    // the bridge to a recording host with the given A/B content.
    void Boot(const char* configure = kConfigure.c_str(), std::string abContent = "") {
        if (configure) std::ofstream(assets.path() / "SdkConfigure.json") << configure;
        testing_support::TestAppOptions options;
        options.assetsDir = assets.path();
        app.reset();
        options.boot = [](engine::App&) {
            Master::SPlayer::RegisterPresenterClass<Presenter>();
            Master::SPlayer::instance().CheckInit();
        };
        app = std::make_unique<testing_support::TestApp>(options);
        abContent_ = std::move(abContent);
        SwapHost();
    }
    // The player closes the game and starts it again: same data, the clock back at its start.
    void Restart() {
        app->Restart();
        SwapHost();
    }

    static Presenter& Ad() { return *Presenter::Instance(); }
    int Pref(const std::string& key, int fallback = -99) { return app->prefs().GetInt(key, fallback); }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    testing_support::TempDir assets{"ad-assets"};
    std::unique_ptr<testing_support::TestApp> app;
    RecordingHost* host = nullptr;
    std::vector<std::string> lines;

private:
    void SwapHost() {
        auto recording = std::make_unique<RecordingHost>();
        recording->abContent = abContent_;
        host = recording.get();
        Quarn::Mgr::Instance().Start(std::move(recording));
    }
    std::string abContent_;
};

}  // namespace ad_test
