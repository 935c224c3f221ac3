#pragma once
// The Android host reached through JNI: the activity through SDL, the host bridge object through
// its class's static "sInstance", and the callback proxies as java.lang.reflect.Proxy objects whose
// invocation handler (NativeCallbackHandler.java) calls back into native code.
#if defined(__ANDROID__)
#include <jni.h>

#include <map>

#include "sdk/bridge/android/IHostBridge.h"

namespace Quarn {

class JniHost : public IHostBridge {
public:
    ~JniHost() override;

    std::string ActivityText() override;
    void AttachBridge(const std::string& bridgeClass) override;

    void On(const std::string& key) override;
    void LoadAd(int position) override;
    bool Load2ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    void LoadRewardAd(int position) override;
    void Load2ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    bool ShowOpenAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    bool ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    bool ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    void Load2ShowBanner(int position, const Event& event) override;
    void SetBannerVisible(bool isVisible) override;
    bool HadCache(int position) override;
    void AdPageShow(int position, const Event& event) override;
    void AdPageClick(int position, const Event& event) override;
    void AddAdListener(int position, std::shared_ptr<AdAndroidCallbackImp> callback) override;
    void PostAbRequest(const std::string& serverIdName) override;
    void AddAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) override;
    void RemoveAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) override;
    void AddNtpListener(std::shared_ptr<NtpAndroidCallbackImp> callback) override;
    void Track(int src, const std::string& eventName, const std::string& expands) override;
    void Jump(const std::string& key, const std::string& url) override;
    bool Is(const std::string& key) override;
    std::optional<std::string> getString(const std::string& key, const std::string& str) override;
    int getInt(const std::string& key) override;
    int64_t getLong(const std::string& key) override;
    void SetKeyVal(const std::string& key, const std::string& val) override;
    void SetObject(const std::string& key, const std::any& object) override;

private:
    // Calls a method of the host bridge object; a Java exception becomes a std::runtime_error.
    template <class R, class... Args>
    R Call(const char* method, const std::string& signature, Args... args);
    // The host's Java object for a native callback: made once per callback and kept, since the host
    // may call it at any time.
    template <class T>
    jobject Proxy(const std::shared_ptr<T>& callback);

    jobject bridge_ = nullptr;  // global reference
    std::map<const void*, jobject> proxies_;  // global references
};

}  // namespace Quarn
#endif
