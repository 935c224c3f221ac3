#pragma once
// The Android host reached through JNI: the activity through the platform, the host bridge object
// through its class's static "sInstance", and the callback proxies as java.lang.reflect.Proxy objects
// whose invocation handler (NativeCallbackHandler.java) calls back into native code.
#include <jni.h>

#include <map>
#include <memory>
#include <vector>

#include "sdk/bridge/android/IHostBridge.h"
#include "sdk/bridge/android/jni/JavaActivity.h"

namespace Quarn {

class JniHost : public IHostBridge {
public:
    explicit JniHost(std::unique_ptr<JavaActivity> platform);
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
    // One argument of a host call: its type descriptor and value.
    struct Arg {
        std::string type;
        jvalue value;
    };

    // Calls a method of the host bridge object, its signature made from the arguments; a Java
    // exception becomes a JavaError. Every local reference of the call is freed.
    template <class R, class... Args>
    R Invoke(const char* method, const Args&... args);
    // The same, but a Java exception becomes one error line and a failed answer (false, 0, null).
    template <class R, class... Args>
    R Call(const char* method, const Args&... args);

    Arg ToArg(JNIEnv* env, int value);
    Arg ToArg(JNIEnv* env, bool value);
    Arg ToArg(JNIEnv* env, const std::string& text);
    Arg ToArg(JNIEnv* env, const Event& text);
    Arg ToArg(JNIEnv* env, const std::any& object);
    template <class T>
    Arg ToArg(JNIEnv* env, const std::shared_ptr<T>& callback);

    // The app class through the activity's loader: FindClass on a host thread sees only the system's.
    jclass LoadClass(JNIEnv* env, const std::string& name);
    // The host's Java object for a native callback: made once per callback and kept, since the host
    // may call it at any time.
    template <class T>
    jobject Proxy(JNIEnv* env, const std::shared_ptr<T>& callback);

    std::unique_ptr<JavaActivity> platform_;
    jobject bridge_ = nullptr;                // global reference
    bool nativesBound_ = false;
    std::map<const void*, jobject> proxies_;  // global references
    std::vector<jlong> handles_;
};

}  // namespace Quarn
