/*
 * Calls methods of a Java bridge object by name from C++ and hands it Java proxies that lead back
 * to native callbacks. AttachBridge has to succeed first, since Invoke throws while there is no
 * bridge reference. A call then goes through Call to Invoke, which turns the arguments into type
 * descriptors and values with ToArg, looks the method up by the resulting signature and runs it. A
 * callback argument goes through Proxy, which makes its Java object once and keeps it in proxies_.
 * The destructor gives back the handles and global references gathered on the way.
 */
#include "sdk/bridge/android/jni/JniHost.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "sdk/bridge/android/jni/JniCallbacks.h"
#include "sdk/bridge/android/jni/JniText.h"

namespace Quarn {
namespace {

// Dotted, because LoadClass passes it to ClassLoader.loadClass; JNI descriptors such as the two
// below use slashes.
constexpr const char* HandlerClass = "org.mergeup.sdk.NativeCallbackHandler";
constexpr const char* StringType = "Ljava/lang/String;";
constexpr const char* ObjectType = "Ljava/lang/Object;";

// The descriptor that ends a call's signature. R must be one of these five types, and Invoke needs
// a matching branch for any type added here.
template <class R>
std::string ReturnType() {
    if constexpr (std::is_void_v<R>) return "V";
    if constexpr (std::is_same_v<R, bool>) return "Z";
    if constexpr (std::is_same_v<R, int>) return "I";
    if constexpr (std::is_same_v<R, int64_t>) return "J";
    if constexpr (std::is_same_v<R, std::optional<std::string>>) return StringType;
}

// A method of the object's class; throws JavaError when there is none.
jmethodID MethodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    jclass objectClass = env->GetObjectClass(object);
    jmethodID method = env->GetMethodID(objectClass, name, signature);
    // Deleting a local reference is allowed while an exception is pending, so the class is
    // released before CheckJava may throw.
    env->DeleteLocalRef(objectClass);
    CheckJava(env);
    return method;
}

jvalue Value(jobject object) {
    jvalue value{};
    value.l = object;
    return value;
}

}  // namespace

JniHost::JniHost(std::unique_ptr<JavaActivity> platform) : platform_(std::move(platform)) {}

JniHost::~JniHost() {
    // The handles go first and need no JNI environment, so a proxy the host still holds is already
    // cut off when the early return below is taken.
    for (jlong handle : handles_) JniCallbacks::Remove(handle);
    JNIEnv* env = platform_->Env();
    if (!env) return;
    if (bridge_) env->DeleteGlobalRef(bridge_);
    for (auto& [callback, proxy] : proxies_) env->DeleteGlobalRef(proxy);
}

template <class R, class... Args>
R JniHost::Invoke(const char* method, const Args&... args) {
    if (!bridge_) throw JavaError(std::string("the host bridge is not attached for ") + method);
    JNIEnv* env = platform_->Env();
    // Room for the argument objects plus a few temporaries. The frame is popped on a throw as
    // well, so a failed call leaves no local references behind.
    LocalFrame frame(env, 8 + static_cast<jint>(sizeof...(Args)));
    std::string signature = "(";
    std::vector<jvalue> values;
    // Type and value are appended together, and the fold below runs left to right, so the
    // signature and the values keep the parameter order. Track's int and two strings give
    // "(ILjava/lang/String;Ljava/lang/String;)V".
    auto add = [&](Arg arg) {
        signature += arg.type;
        values.push_back(arg.value);
    };
    (add(ToArg(env, args)), ...);
    signature += ")" + ReturnType<R>();
    // The lookup needs an exact signature: a host method of the right name but with other
    // parameter or return types is not found, and that surfaces as a JavaError.
    jmethodID id = MethodOf(env, bridge_, method, signature.c_str());
    if constexpr (std::is_void_v<R>) {
        env->CallVoidMethodA(bridge_, id, values.data());
        CheckJava(env);
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
        auto text = static_cast<jstring>(env->CallObjectMethodA(bridge_, id, values.data()));
        // The exception check comes before the text is read, because JNI string calls are not
        // allowed while an exception is pending.
        CheckJava(env);
        return text ? R(Utf(env, text)) : std::nullopt;
    } else {
        R result{};
        // One of these three lines survives for a given R. The JNI call must match the return type
        // named in the signature.
        if constexpr (std::is_same_v<R, bool>) result = env->CallBooleanMethodA(bridge_, id, values.data());
        if constexpr (std::is_same_v<R, int>) result = env->CallIntMethodA(bridge_, id, values.data());
        if constexpr (std::is_same_v<R, int64_t>) result = env->CallLongMethodA(bridge_, id, values.data());
        CheckJava(env);
        return result;
    }
}

// Only JavaError is caught here. The std::invalid_argument that ToArg throws for an unsupported
// SetObject value passes through to the caller.
template <class R, class... Args>
R JniHost::Call(const char* method, const Args&... args) {
    try {
        return Invoke<R>(method, args...);
    } catch (const JavaError& error) {
        engine::log::Error(std::string("SdkMgr:host ") + method + " failed: " + error.what());
        // R{} is false, 0 or an empty optional, so a caller cannot tell a failed call from a host
        // that really answered that.
        if constexpr (!std::is_void_v<R>) return R{};
    }
}

JniHost::Arg JniHost::ToArg(JNIEnv*, int value) {
    jvalue v{};
    v.i = value;
    return {"I", v};
}

JniHost::Arg JniHost::ToArg(JNIEnv*, bool value) {
    jvalue v{};
    // Written out as JNI_TRUE or JNI_FALSE because the Java side reads the z member of the union
    // for a "Z" parameter.
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return {"Z", v};
}

JniHost::Arg JniHost::ToArg(JNIEnv* env, const std::string& text) { return {StringType, Value(JavaText(env, text))}; }
JniHost::Arg JniHost::ToArg(JNIEnv* env, const Event& text) { return {StringType, Value(JavaText(env, text))}; }

template <class T>
JniHost::Arg JniHost::ToArg(JNIEnv* env, const std::shared_ptr<T>& callback) {
    // The declared parameter type is the callback's Java interface, not the proxy's own class,
    // since the host method's signature names the interface.
    return {TypeOf(callback->InterfaceName), Value(Proxy(env, callback))};
}

// The host takes any object here: a host object as it is, or a share callback's proxy.
JniHost::Arg JniHost::ToArg(JNIEnv* env, const std::any& object) {
    // any_cast on a pointer gives null for another type instead of throwing, so the two accepted
    // types can be tried in turn. The type must match exactly: a jstring stored without a cast to
    // jobject is not recognised.
    if (auto share = std::any_cast<std::shared_ptr<ShareAndroidCallbackImpl>>(&object))
        return {ObjectType, Value(Proxy(env, *share))};
    if (auto plain = std::any_cast<jobject>(&object)) return {ObjectType, Value(*plain)};
    throw std::invalid_argument("SetObject takes a host object or a share callback");
}

// Returns a local reference in the caller's frame, so callers open a LocalFrame of their own
// first, as Invoke and AttachBridge do.
jclass JniHost::LoadClass(JNIEnv* env, const std::string& name) {
    LocalFrame frame(env);
    jobject activity = platform_->Activity(env);
    if (!activity) throw JavaError("no Android activity to load " + name);
    jobject loader = env->CallObjectMethod(activity, MethodOf(env, activity, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    CheckJava(env);
    if (!loader) throw JavaError("the activity has no class loader for " + name);
    jobject loaded = env->CallObjectMethod(
        loader, MethodOf(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"), JavaText(env, name));
    CheckJava(env);
    // Pop carries the class out of this frame; a plain return would hand back a reference that the
    // frame's destructor has just freed.
    return static_cast<jclass>(frame.Pop(loaded));
}

// Runs inside the caller's local frame; only the proxy's global reference outlives it.
template <class T>
jobject JniHost::Proxy(JNIEnv* env, const std::shared_ptr<T>& callback) {
    // Keyed by the callback's address, so the same callback yields the same Java object.
    // RemoveAbListener relies on this to hand the host the object that AddAbListener gave it.
    if (auto made = proxies_.find(callback.get()); made != proxies_.end()) return made->second;
    jclass handlerClass = LoadClass(env, HandlerClass);
    // The native method is bound before the first handler exists. The flag is set only after
    // Register returns, so a failed binding is tried again with the next new callback.
    if (!nativesBound_) {
        JniCallbacks::Register(env, handlerClass);
        nativesBound_ = true;
    }
    jclass interfaceClass = LoadClass(env, callback->InterfaceName);
    jmethodID makeHandler = env->GetMethodID(handlerClass, "<init>", "(IJ)V");
    CheckJava(env);
    const jlong handle = JniCallbacks::Add(callback);
    // Recorded before the Java objects are made, so the destructor still removes the handle if a
    // later step throws.
    handles_.push_back(handle);
    // NewObject takes C varargs, so the argument widths must fit "(IJ)V" without help from the
    // compiler: Kind is based on jint and the handle is a jlong.
    jobject handler = env->NewObject(handlerClass, makeHandler, JniCallbacks::KindOf<T>(), handle);
    CheckJava(env);
    // FindClass is enough here and for Proxy below, as both are system classes; the app's own
    // classes need LoadClass.
    jclass classClass = env->FindClass("java/lang/Class");
    CheckJava(env);
    jobjectArray interfaces = env->NewObjectArray(1, classClass, interfaceClass);
    CheckJava(env);
    // newProxyInstance requires the interface to be visible from the loader it gets, and the
    // interface's own loader meets that.
    jobject loader = env->CallObjectMethod(interfaceClass, MethodOf(env, interfaceClass, "getClassLoader",
                                                                    "()Ljava/lang/ClassLoader;"));
    CheckJava(env);
    jclass proxyClass = env->FindClass("java/lang/reflect/Proxy");
    CheckJava(env);
    jmethodID newProxy = env->GetStaticMethodID(
        proxyClass, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
    CheckJava(env);
    jobject proxy = env->CallStaticObjectMethod(proxyClass, newProxy, loader, interfaces, handler);
    CheckJava(env);
    // The local reference dies with the caller's frame. The callback enters the map only at this
    // point, so a failed attempt leaves no entry behind.
    jobject global = env->NewGlobalRef(proxy);
    proxies_[callback.get()] = global;
    return global;
}

std::string JniHost::ActivityText() {
    JNIEnv* env = platform_->Env();
    LocalFrame frame(env);
    jobject activity = platform_->Activity(env);
    if (!activity) throw JavaError("no Android activity");
    std::string text = ObjectText(env, activity);
    // ObjectText leaves an exception thrown by toString() pending; this turns it into a JavaError
    // in place of the placeholder text.
    CheckJava(env);
    return text;
}

void JniHost::AttachBridge(const std::string& bridgeClass) {
    JNIEnv* env = platform_->Env();
    LocalFrame frame(env);
    jclass hostClass = LoadClass(env, bridgeClass);
    // The field must be declared with the bridge class itself as its type: for "a.b.C" the lookup
    // asks for "La/b/C;".
    jfieldID field = env->GetStaticFieldID(hostClass, "sInstance", TypeOf(bridgeClass).c_str());
    CheckJava(env);
    jobject instance = env->GetStaticObjectField(hostClass, field);
    if (!instance) throw JavaError(bridgeClass + ".sInstance is null");
    // The old bridge is released only once a new instance is in hand, so a failed attach leaves
    // the earlier one usable.
    if (bridge_) env->DeleteGlobalRef(bridge_);
    bridge_ = env->NewGlobalRef(instance);
}

// Starting must fail loudly, so the manager can fall back; later keys fail like any other call.
void JniHost::On(const std::string& key) {
    // Invoke lets the JavaError reach the caller, where Call would log it and return.
    if (key == "GameInit") return Invoke<void>("On", key);
    Call<void>("On", key);
}

void JniHost::LoadAd(int position) { Call<void>("LoadAd", position); }
void JniHost::LoadRewardAd(int position) { Call<void>("LoadRewardAd", position); }

// False means either that the host said no or that the call failed and was logged; the same holds
// for the other bool methods here.
bool JniHost::Load2ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<bool>("Load2ShowAd", position, event, callback);
}

void JniHost::Load2ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    Call<void>("Load2ShowRewardAd", position, event, callback);
}

bool JniHost::ShowOpenAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<bool>("ShowOpenAd", position, event, callback);
}

bool JniHost::ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<bool>("ShowAd", position, event, callback);
}

bool JniHost::ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) {
    return Call<bool>("ShowRewardAd", position, event, callback);
}

void JniHost::Load2ShowBanner(int position, const Event& event) { Call<void>("Load2ShowBanner", position, event); }
void JniHost::SetBannerVisible(bool isVisible) { Call<void>("SetBannerVisible", isVisible); }
bool JniHost::HadCache(int position) { return Call<bool>("HadCache", position); }
void JniHost::AdPageShow(int position, const Event& event) { Call<void>("AdPageShow", position, event); }
void JniHost::AdPageClick(int position, const Event& event) { Call<void>("AdPageClick", position, event); }

void JniHost::AddAdListener(int position, std::shared_ptr<AdAndroidCallbackImp> callback) {
    Call<void>("AddAdListener", position, callback);
}

void JniHost::PostAbRequest(const std::string& serverIdName) { Call<void>("PostAbRequest", serverIdName); }

void JniHost::AddAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) {
    Call<void>("AddAbListener", abName, callback);
}

void JniHost::RemoveAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) {
    if (!callback) return;  // the name was never registered with the host
    Call<void>("RemoveAbListener", abName, callback);
}

void JniHost::AddNtpListener(std::shared_ptr<NtpAndroidCallbackImp> callback) { Call<void>("AddNtpListener", callback); }

void JniHost::Track(int src, const std::string& eventName, const std::string& expands) {
    Call<void>("Track", src, eventName, expands);
}

void JniHost::Jump(const std::string& key, const std::string& url) { Call<void>("Jump", key, url); }
bool JniHost::Is(const std::string& key) { return Call<bool>("Is", key); }

// An empty optional stands for Java's null or a failed call, while an empty Java string comes back
// as an empty text.
std::optional<std::string> JniHost::getString(const std::string& key, const std::string& str) {
    return Call<std::optional<std::string>>("getString", key, str);
}

int JniHost::getInt(const std::string& key) { return Call<int>("getInt", key); }
int64_t JniHost::getLong(const std::string& key) { return Call<int64_t>("getLong", key); }
void JniHost::SetKeyVal(const std::string& key, const std::string& val) { Call<void>("SetKeyVal", key, val); }
void JniHost::SetObject(const std::string& key, const std::any& object) { Call<void>("SetObject", key, object); }

}  // namespace Quarn
