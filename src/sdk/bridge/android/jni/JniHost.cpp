#if defined(__ANDROID__)
#include "sdk/bridge/android/jni/JniHost.h"

#include <SDL.h>

#include <stdexcept>
#include <type_traits>

#include "sdk/bridge/android/ShareAndroidCallbackImpl.h"

namespace Quarn {
namespace {

constexpr const char* HandlerClass = "org.mergeup.sdk.NativeCallbackHandler";

// Which native callback a handler stands for; NativeCallbackHandler passes it back.
enum Kind : jint { AdKind = 0, AbKind = 1, NtpKind = 2, ShareKind = 3 };
template <class T> constexpr Kind KindOf();
template <> constexpr Kind KindOf<AdAndroidCallbackImp>() { return AdKind; }
template <> constexpr Kind KindOf<AbAndroidCallbackImp>() { return AbKind; }
template <> constexpr Kind KindOf<NtpAndroidCallbackImp>() { return NtpKind; }
template <> constexpr Kind KindOf<ShareAndroidCallbackImpl>() { return ShareKind; }

// SDL attaches the calling thread when it has no JNI environment yet.
JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

std::string Utf(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

std::string ObjectText(JNIEnv* env, jobject object) {
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(object, toString));
    std::string result = Utf(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(objectClass);
    return result;
}

void Check(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string text = ObjectText(env, error);
    env->DeleteLocalRef(error);
    throw std::runtime_error(text);
}

// A Java string for the length of one call; a missing text is Java's null.
class JString {
public:
    JString(JNIEnv* env, const std::optional<std::string>& text)
        : env_(env), text_(text ? env->NewStringUTF(text->c_str()) : nullptr) {}
    ~JString() {
        if (text_) env_->DeleteLocalRef(text_);
    }
    JString(const JString&) = delete;
    JString& operator=(const JString&) = delete;
    operator jstring() const { return text_; }

private:
    JNIEnv* env_;
    jstring text_;
};

std::string TypeOf(const std::string& className) {
    std::string type = "L" + className + ";";
    for (char& c : type)
        if (c == '.') c = '/';
    return type;
}

// Classes of the app come from the activity's loader; FindClass on a host thread sees only the system's.
jclass LoadClass(JNIEnv* env, const std::string& name) {
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass activityClass = env->GetObjectClass(activity);
    jobject loader = env->CallObjectMethod(
        activity, env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    jclass loaderClass = env->GetObjectClass(loader);
    JString className(env, name);
    jobject loaded = env->CallObjectMethod(
        loader, env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"),
        static_cast<jstring>(className));
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
    Check(env);
    return static_cast<jclass>(loaded);
}

jobject Arg(JNIEnv* env, jobjectArray args, int index) { return env->GetObjectArrayElement(args, index); }

template <class R>
R Unbox(JNIEnv* env, jobjectArray args, int index, const char* method, const char* signature) {
    jobject boxed = Arg(env, args, index);
    jclass boxedClass = env->GetObjectClass(boxed);
    jmethodID unbox = env->GetMethodID(boxedClass, method, signature);
    R value;
    if constexpr (std::is_same_v<R, jint>) value = env->CallIntMethod(boxed, unbox);
    if constexpr (std::is_same_v<R, jboolean>) value = env->CallBooleanMethod(boxed, unbox);
    if constexpr (std::is_same_v<R, jdouble>) value = env->CallDoubleMethod(boxed, unbox);
    env->DeleteLocalRef(boxedClass);
    env->DeleteLocalRef(boxed);
    return value;
}
int IntArg(JNIEnv* env, jobjectArray args, int i) { return Unbox<jint>(env, args, i, "intValue", "()I"); }
bool BoolArg(JNIEnv* env, jobjectArray args, int i) { return Unbox<jboolean>(env, args, i, "booleanValue", "()Z"); }
double DoubleArg(JNIEnv* env, jobjectArray args, int i) { return Unbox<jdouble>(env, args, i, "doubleValue", "()D"); }
std::string StringArg(JNIEnv* env, jobjectArray args, int i) {
    auto text = static_cast<jstring>(Arg(env, args, i));
    std::string result = Utf(env, text);
    env->DeleteLocalRef(text);
    return result;
}

template <class T>
T& Callback(jlong handle) {
    return **reinterpret_cast<std::shared_ptr<T>*>(handle);
}

void Dispatch(JNIEnv* env, jint kind, jlong handle, const std::string& method, jobjectArray args) {
    switch (kind) {
        case AdKind: {
            auto& ad = Callback<AdAndroidCallbackImp>(handle);
            const int position = IntArg(env, args, 0);
            if (method == "OnRewarded") ad.OnRewarded(position);
            if (method == "OnAdClosed") ad.OnAdClosed(position);
            if (method == "OnAdFail") ad.OnAdFail(position);
            if (method == "OnAdClick") ad.OnAdClick(position);
            if (method == "OnAdShow") ad.OnAdShow(position);
            break;
        }
        case AbKind:
            if (method == "OnAbSuccess")
                Callback<AbAndroidCallbackImp>(handle).OnAbSuccess(StringArg(env, args, 0), BoolArg(env, args, 1));
            break;
        case NtpKind:
            if (method == "OnNtpGet") Callback<NtpAndroidCallbackImp>(handle).OnNtpGet();
            break;
        case ShareKind: {
            auto& share = Callback<ShareAndroidCallbackImpl>(handle);
            if (method == "ShowFissionRewardAnimation")
                share.ShowFissionRewardAnimation(IntArg(env, args, 0), DoubleArg(env, args, 1));
            if (method == "ShowIconAnimation") share.ShowIconAnimation(IntArg(env, args, 0));
            if (method == "OnFissionSwitchStateChange")
                share.OnFissionSwitchStateChange(BoolArg(env, args, 0), BoolArg(env, args, 1), DoubleArg(env, args, 2));
            break;
        }
    }
}

}  // namespace

JniHost::~JniHost() {
    JNIEnv* env = Env();
    if (bridge_) env->DeleteGlobalRef(bridge_);
    for (auto& [callback, proxy] : proxies_) env->DeleteGlobalRef(proxy);
}

template <class R, class... Args>
R JniHost::Call(const char* method, const std::string& signature, Args... args) {
    JNIEnv* env = Env();
    jclass bridgeClass = env->GetObjectClass(bridge_);
    jmethodID id = env->GetMethodID(bridgeClass, method, signature.c_str());
    env->DeleteLocalRef(bridgeClass);
    Check(env);
    if constexpr (std::is_void_v<R>) {
        env->CallVoidMethod(bridge_, id, args...);
        Check(env);
    } else {
        R result;
        if constexpr (std::is_same_v<R, jboolean>) result = env->CallBooleanMethod(bridge_, id, args...);
        if constexpr (std::is_same_v<R, jint>) result = env->CallIntMethod(bridge_, id, args...);
        if constexpr (std::is_same_v<R, jlong>) result = env->CallLongMethod(bridge_, id, args...);
        if constexpr (std::is_same_v<R, jobject>) result = env->CallObjectMethod(bridge_, id, args...);
        Check(env);
        return result;
    }
}

template <class T>
jobject JniHost::Proxy(const std::shared_ptr<T>& callback) {
    if (auto made = proxies_.find(callback.get()); made != proxies_.end()) return made->second;
    JNIEnv* env = Env();
    jclass handlerClass = LoadClass(env, HandlerClass);
    jobject handler = env->NewObject(handlerClass, env->GetMethodID(handlerClass, "<init>", "(IJ)V"),
                                     KindOf<T>(), reinterpret_cast<jlong>(new std::shared_ptr<T>(callback)));
    jclass interfaceClass = LoadClass(env, callback->InterfaceName);
    jclass classClass = env->FindClass("java/lang/Class");
    jobjectArray interfaces = env->NewObjectArray(1, classClass, interfaceClass);
    jobject loader = env->CallObjectMethod(
        interfaceClass, env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    jclass proxyClass = env->FindClass("java/lang/reflect/Proxy");
    jobject proxy = env->CallStaticObjectMethod(
        proxyClass,
        env->GetStaticMethodID(proxyClass, "newProxyInstance",
                               "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)"
                               "Ljava/lang/Object;"),
        loader, interfaces, handler);
    Check(env);
    jobject global = env->NewGlobalRef(proxy);
    for (jobject local : {proxy, loader, static_cast<jobject>(interfaces), static_cast<jobject>(classClass),
                          static_cast<jobject>(interfaceClass), handler, static_cast<jobject>(handlerClass),
                          static_cast<jobject>(proxyClass)})
        env->DeleteLocalRef(local);
    proxies_[callback.get()] = global;
    return global;
}

std::string JniHost::ActivityText() {
    JNIEnv* env = Env();
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!activity) throw std::runtime_error("no Android activity");
    std::string text = ObjectText(env, activity);
    env->DeleteLocalRef(activity);
    Check(env);
    return text;
}

void JniHost::AttachBridge(const std::string& bridgeClass) {
    JNIEnv* env = Env();
    jclass hostClass = LoadClass(env, bridgeClass);
    jfieldID field = env->GetStaticFieldID(hostClass, "sInstance", TypeOf(bridgeClass).c_str());
    Check(env);
    jobject instance = env->GetStaticObjectField(hostClass, field);
    env->DeleteLocalRef(hostClass);
    if (!instance) throw std::runtime_error(bridgeClass + ".sInstance is null");
    bridge_ = env->NewGlobalRef(instance);
    env->DeleteLocalRef(instance);
}

namespace {
constexpr const char* S = "Ljava/lang/String;";
std::string AdShowSignature(const AdAndroidCallbackImp& callback, const char* result) {
    return std::string("(I") + S + TypeOf(callback.InterfaceName) + ")" + result;
}
}  // namespace

void JniHost::On(const std::string& key) { Call<void>("On", std::string("(") + S + ")V", (jstring)JString(Env(), key)); }
void JniHost::LoadAd(int position) { Call<void>("LoadAd", "(I)V", jint(position)); }
void JniHost::LoadRewardAd(int position) { Call<void>("LoadRewardAd", "(I)V", jint(position)); }

bool JniHost::Load2ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<jboolean>("Load2ShowAd", AdShowSignature(*callback, "Z"), jint(position),
                          (jstring)JString(Env(), event), Proxy(callback));
}

void JniHost::Load2ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    Call<void>("Load2ShowRewardAd", AdShowSignature(*callback, "V"), jint(position), (jstring)JString(Env(), event),
               Proxy(callback));
}

bool JniHost::ShowOpenAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<jboolean>("ShowOpenAd", AdShowSignature(*callback, "Z"), jint(position),
                          (jstring)JString(Env(), event), Proxy(callback));
}

bool JniHost::ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<jboolean>("ShowAd", AdShowSignature(*callback, "Z"), jint(position), (jstring)JString(Env(), event),
                          Proxy(callback));
}

bool JniHost::ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<jboolean>("ShowRewardAd", AdShowSignature(*callback, "Z"), jint(position),
                          (jstring)JString(Env(), event), Proxy(callback));
}

void JniHost::Load2ShowBanner(int position, const Event& event) {
    Call<void>("Load2ShowBanner", std::string("(I") + S + ")V", jint(position), (jstring)JString(Env(), event));
}

void JniHost::SetBannerVisible(bool isVisible) { Call<void>("SetBannerVisible", "(Z)V", jboolean(isVisible)); }
bool JniHost::HadCache(int position) { return Call<jboolean>("HadCache", "(I)Z", jint(position)); }

void JniHost::AdPageShow(int position, const Event& event) {
    Call<void>("AdPageShow", std::string("(I") + S + ")V", jint(position), (jstring)JString(Env(), event));
}

void JniHost::AdPageClick(int position, const Event& event) {
    Call<void>("AdPageClick", std::string("(I") + S + ")V", jint(position), (jstring)JString(Env(), event));
}

void JniHost::AddAdListener(int position, std::shared_ptr<AdAndroidCallbackImp> callback) {
    Call<void>("AddAdListener", "(I" + TypeOf(callback->InterfaceName) + ")V", jint(position), Proxy(callback));
}

void JniHost::PostAbRequest(const std::string& serverIdName) {
    Call<void>("PostAbRequest", std::string("(") + S + ")V", (jstring)JString(Env(), serverIdName));
}

void JniHost::AddAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) {
    Call<void>("AddAbListener", std::string("(") + S + TypeOf(callback->InterfaceName) + ")V",
               (jstring)JString(Env(), abName), Proxy(callback));
}

void JniHost::RemoveAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) {
    if (!callback) return;  // the name was never registered with the host
    Call<void>("RemoveAbListener", std::string("(") + S + TypeOf(callback->InterfaceName) + ")V",
               (jstring)JString(Env(), abName), Proxy(callback));
}

void JniHost::AddNtpListener(std::shared_ptr<NtpAndroidCallbackImp> callback) {
    Call<void>("AddNtpListener", "(" + TypeOf(callback->InterfaceName) + ")V", Proxy(callback));
}

void JniHost::Track(int src, const std::string& eventName, const std::string& expands) {
    Call<void>("Track", std::string("(I") + S + S + ")V", jint(src), (jstring)JString(Env(), eventName),
               (jstring)JString(Env(), expands));
}

void JniHost::Jump(const std::string& key, const std::string& url) {
    Call<void>("Jump", std::string("(") + S + S + ")V", (jstring)JString(Env(), key), (jstring)JString(Env(), url));
}

bool JniHost::Is(const std::string& key) {
    return Call<jboolean>("Is", std::string("(") + S + ")Z", (jstring)JString(Env(), key));
}

std::optional<std::string> JniHost::getString(const std::string& key, const std::string& str) {
    auto text = static_cast<jstring>(Call<jobject>("getString", std::string("(") + S + S + ")" + S,
                                                   (jstring)JString(Env(), key), (jstring)JString(Env(), str)));
    if (!text) return std::nullopt;
    std::string result = Utf(Env(), text);
    Env()->DeleteLocalRef(text);
    return result;
}

int JniHost::getInt(const std::string& key) {
    return Call<jint>("getInt", std::string("(") + S + ")I", (jstring)JString(Env(), key));
}

int64_t JniHost::getLong(const std::string& key) {
    return Call<jlong>("getLong", std::string("(") + S + ")J", (jstring)JString(Env(), key));
}

void JniHost::SetKeyVal(const std::string& key, const std::string& val) {
    Call<void>("SetKeyVal", std::string("(") + S + S + ")V", (jstring)JString(Env(), key), (jstring)JString(Env(), val));
}

void JniHost::SetObject(const std::string& key, const std::any& object) {
    jobject host = nullptr;
    if (auto share = std::any_cast<std::shared_ptr<ShareAndroidCallbackImpl>>(&object))
        host = Proxy(*share);
    else if (auto plain = std::any_cast<jobject>(&object))
        host = *plain;
    else
        throw std::invalid_argument("SetObject takes a host object or a share callback");
    Call<void>("SetObject", std::string("(") + S + "Ljava/lang/Object;)V", (jstring)JString(Env(), key), host);
}

}  // namespace Quarn

extern "C" JNIEXPORT void JNICALL Java_org_mergeup_sdk_NativeCallbackHandler_invokeNative(
    JNIEnv* env, jclass, jint kind, jlong handle, jstring method, jobjectArray args) {
    Quarn::Dispatch(env, kind, handle, Quarn::Utf(env, method), args);
}
#endif
