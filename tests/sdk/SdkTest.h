/*
 * Lets a test see what the SDK bridge asks of its host and choose what the host answers.
 * StartOnFakeHost wraps a new FakeHost in a HostProxy, gives it to the manager and returns a
 * handle to the host. Recorded calls gather as text in one list, and the callbacks handed over are
 * kept apart so a test can fire them later. The fixture collects log lines and resets the global
 * sink, log switch and host settings at the end.
 */
#pragma once
// A fresh headless app per test (so the bridge manager and test switches start new), a fake Android
// host that records what it is asked, and captured log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "presenter/util/Util.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/android/HostProxy.h"
#include "sdk/bridge/android/ShareAndroidCallbackImpl.h"
#include "support/TestApp.h"

namespace sdk_test {

// Records every call as "Method:arg:arg"; an event without statistics shows as "null".
class FakeHost : public Quarn::IHostBridge {
public:
    std::string activityText =
        R"({"bridge":"host.Bridge","iad":"host.IAdCallback","iab":"host.IAbCallback","intp":"host.INtpCallback","ishare":"host.IShareCallback"})";
    bool cached = true;
    // The result of each show call that returns one; the callback and the call are recorded even
    // when this is false.
    bool showAnswer = true;
    bool refuseObjects = false;
    // Three answers are possible: a key not listed gives an empty string, a key mapped to nullopt
    // gives no value, and any other gives its text.
    std::map<std::string, std::optional<std::string>> strings;
    std::map<std::string, bool> flags;

    std::vector<std::string> calls;
    // Filled both by AddAdListener and by the show calls, in order of arrival. The shared pointers
    // keep the callbacks alive for the test.
    std::vector<std::shared_ptr<Quarn::AdAndroidCallbackImp>> adCallbacks;
    std::vector<std::shared_ptr<Quarn::AbAndroidCallbackImp>> abCallbacks;
    std::vector<std::shared_ptr<Quarn::NtpAndroidCallbackImp>> ntpCallbacks;
    std::shared_ptr<Quarn::ShareAndroidCallbackImpl> share;

    std::string ActivityText() override { return activityText; }
    void AttachBridge(const std::string& bridgeClass) override {
        // Throws before recording, so a refused class leaves no AttachBridge entry.
        if (bridgeClass != "host.Bridge") throw std::runtime_error("no class " + bridgeClass);
        Record("AttachBridge", bridgeClass);
    }
    void On(const std::string& key) override { Record("On", key); }
    void LoadAd(int position) override { Record("LoadAd", position); }
    bool Load2ShowAd(int position, const Event& event, std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        return Show("Load2ShowAd", position, event, callback);
    }
    void LoadRewardAd(int position) override { Record("LoadRewardAd", position); }
    // Has no result to return, so showAnswer has no effect here, but the callback and the call are
    // still kept.
    void Load2ShowRewardAd(int position, const Event& event,
                           std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        Show("Load2ShowRewardAd", position, event, callback);
    }
    bool ShowOpenAd(int position, const Event& event, std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        return Show("ShowOpenAd", position, event, callback);
    }
    bool ShowAd(int position, const Event& event, std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        return Show("ShowAd", position, event, callback);
    }
    bool ShowRewardAd(int position, const Event& event, std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        return Show("ShowRewardAd", position, event, callback);
    }
    void Load2ShowBanner(int position, const Event& event) override { Record("Load2ShowBanner", position, Text(event)); }
    void SetBannerVisible(bool isVisible) override { Record("SetBannerVisible", isVisible); }
    // Gives the same answer for every position and is not recorded, so queries do not show up in
    // calls.
    bool HadCache(int) override { return cached; }
    void AdPageShow(int position, const Event& event) override { Record("AdPageShow", position, Text(event)); }
    void AdPageClick(int position, const Event& event) override { Record("AdPageClick", position, Text(event)); }
    void AddAdListener(int position, std::shared_ptr<Quarn::AdAndroidCallbackImp> callback) override {
        adCallbacks.push_back(callback);
        // The entry ends with the callback's interface name, so the callback must not be null.
        Record("AddAdListener", position, callback->InterfaceName);
    }
    void PostAbRequest(const std::string& serverIdName) override { Record("PostAbRequest", serverIdName); }
    void AddAbListener(const std::string& abName, std::shared_ptr<Quarn::AbAndroidCallbackImp> callback) override {
        abCallbacks.push_back(callback);
        Record("AddAbListener", abName, callback->InterfaceName);
    }
    // Only the name is recorded; the callback stays in abCallbacks and can still be fired after
    // its removal.
    void RemoveAbListener(const std::string& abName, std::shared_ptr<Quarn::AbAndroidCallbackImp>) override {
        Record("RemoveAbListener", abName);
    }
    void AddNtpListener(std::shared_ptr<Quarn::NtpAndroidCallbackImp> callback) override {
        ntpCallbacks.push_back(callback);
        Record("AddNtpListener", callback->InterfaceName);
    }
    void Track(int src, const std::string& eventName, const std::string& expands) override {
        Record("Track", src, eventName, expands);
    }
    void Jump(const std::string& key, const std::string& url) override { Record("Jump", key, url); }
    // Looking up an unset key adds it to the map as false, so a flag is off until the test sets
    // it.
    bool Is(const std::string& key) override { return flags[key]; }
    std::optional<std::string> getString(const std::string& key, const std::string&) override {
        auto answer = strings.find(key);
        return answer == strings.end() ? std::optional<std::string>("") : answer->second;
    }
    int getInt(const std::string&) override { return 0; }
    int64_t getLong(const std::string&) override { return 0; }
    void SetKeyVal(const std::string& key, const std::string& val) override { Record("SetKeyVal", key, val); }
    void SetObject(const std::string& key, const std::any& object) override {
        // Refuses before share changes, so an object set earlier stays in place and nothing is
        // recorded.
        if (refuseObjects) throw std::runtime_error("host refuses objects");
        // The cast needs exactly this shared pointer type inside the any; another type throws
        // std::bad_any_cast.
        share = std::any_cast<std::shared_ptr<Quarn::ShareAndroidCallbackImpl>>(object);
        Record("SetObject", key, share->InterfaceName);
    }

private:
    static std::string Text(const Event& event) { return event ? *event : "null"; }
    // Appends the arguments from left to right, each after a colon, so Record("On", "x") stores
    // "On:x". Colons inside an argument are not escaped.
    template <class... Args>
    void Record(const std::string& method, const Args&... args) {
        std::string call = method;
        ((call += ":" + Master::Util::ToText(args)), ...);
        calls.push_back(call);
    }
    // Shared by the five show calls. It stores the callback before the answer is given, so a test
    // can also reach the callback of a refused show.
    bool Show(const char* method, int position, const Event& event,
              const std::shared_ptr<Quarn::AdAndroidCallbackImp>& callback) {
        adCallbacks.push_back(callback);
        Record(method, position, Text(event));
        return showAnswer;
    }
};

class SdkTest : public ::testing::Test {
protected:
    SdkTest() {
        // The app member is built before this body runs, so lines logged during its construction
        // are not collected.
        engine::log::SetSink([this](engine::log::Level, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    ~SdkTest() override {
        // Members are destroyed in reverse order, lines before app, so the sink must be gone by
        // then or a line logged while the app shuts down would reach a destroyed list.
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
        Quarn::InstallHostSettings({});
    }

    // Starts the manager on a host proxy over a fresh fake host, which the test keeps a handle on.
    FakeHost& StartOnFakeHost() {
        auto fake = std::make_unique<FakeHost>();
        // Taken before the pointer is moved away. The proxy owns the host from then on, so the
        // handle is valid only as long as the host is kept there.
        FakeHost& handle = *fake;
        Quarn::Mgr::Instance().Start(std::make_unique<Quarn::HostProxy>(std::move(fake)));
        return handle;
    }
    // Needs the whole line to match, not a part of it.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    testing_support::TestApp app;
    std::vector<std::string> lines;
};

}  // namespace sdk_test
