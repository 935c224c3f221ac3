/*
 * Connects Java callback proxies to their C++ objects by number. Add stores an object and returns
 * a handle; the Java side passes that handle back to InvokeNative, which finds the object, unpacks
 * the boxed arguments and calls the method named by the string. Register must have bound
 * InvokeNative to the handler class before Java can call it. Host threads and the adding and
 * removing code share one table under one mutex, which is held for table access only and not while
 * a callback runs.
 */
#include "sdk/bridge/android/jni/JniCallbacks.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "sdk/bridge/android/jni/JniText.h"

namespace Quarn::JniCallbacks {
namespace {

// The pointer has lost its type, so kind is the only record of what it points to.
struct Entry {
    Kind kind;
    std::shared_ptr<void> callback;
};

std::mutex g_mutex;
std::map<jlong, Entry> g_callbacks;
// Handles start at 1 and are not reused, so a stale one finds nothing instead of a newer callback,
// and 0 is never a valid handle.
jlong g_next = 1;

std::optional<Entry> Find(jlong handle) {
    std::lock_guard lock(g_mutex);
    auto entry = g_callbacks.find(handle);
    if (entry == g_callbacks.end()) return std::nullopt;
    // Returns a copy, whose shared_ptr keeps the object alive through the call even if another
    // thread removes the handle meanwhile.
    return entry->second;
}

// The host passes boxed arguments; a missing or mistyped one is the host's error, not a crash.
template <class R>
R Unbox(JNIEnv* env, jobjectArray args, int index, const char* boxClass, const char* method, const char* signature) {
    if (!args || env->GetArrayLength(args) <= index) throw JavaError("callback argument " + std::to_string(index) + " is missing");
    jobject boxed = env->GetObjectArrayElement(args, index);
    // The box classes are core Java classes, which FindClass can resolve on host threads too.
    jclass expected = env->FindClass(boxClass);
    CheckJava(env);
    // IsInstanceOf answers true for a null reference, so null has to be ruled out separately.
    const bool fits = boxed && env->IsInstanceOf(boxed, expected);
    R value{};
    if (fits) {
        jmethodID unbox = env->GetMethodID(expected, method, signature);
        // Only the branch for R is compiled. A new result type needs its own line here, or value
        // would stay zero.
        if constexpr (std::is_same_v<R, jint>) value = env->CallIntMethod(boxed, unbox);
        if constexpr (std::is_same_v<R, jboolean>) value = env->CallBooleanMethod(boxed, unbox);
        if constexpr (std::is_same_v<R, jdouble>) value = env->CallDoubleMethod(boxed, unbox);
    }
    // Both references are released before either check below can throw; otherwise a failing
    // argument would leave them behind until the native call returns.
    env->DeleteLocalRef(expected);
    env->DeleteLocalRef(boxed);
    if (!fits) throw JavaError("callback argument " + std::to_string(index) + " is not a " + boxClass);
    CheckJava(env);
    return value;
}
int IntArg(JNIEnv* env, jobjectArray args, int i) {
    return Unbox<jint>(env, args, i, "java/lang/Integer", "intValue", "()I");
}
bool BoolArg(JNIEnv* env, jobjectArray args, int i) {
    return Unbox<jboolean>(env, args, i, "java/lang/Boolean", "booleanValue", "()Z");
}
double DoubleArg(JNIEnv* env, jobjectArray args, int i) {
    return Unbox<jdouble>(env, args, i, "java/lang/Double", "doubleValue", "()D");
}
std::string StringArg(JNIEnv* env, jobjectArray args, int i) {
    if (!args || env->GetArrayLength(args) <= i) throw JavaError("callback argument " + std::to_string(i) + " is missing");
    auto text = static_cast<jstring>(env->GetObjectArrayElement(args, i));
    // Utf copies the text, so the reference can be dropped before the result is returned.
    std::string result = Utf(env, text);
    env->DeleteLocalRef(text);
    return result;
}

// The cast is unchecked: T must be exactly the class whose shared_ptr was given to Add under this
// kind.
template <class T>
T& As(const Entry& entry) { return *static_cast<T*>(entry.callback.get()); }

// Names are compared as text, and one that matches nothing is ignored. The names and argument
// positions must agree with the host's interfaces.
void Dispatch(JNIEnv* env, const Entry& entry, const std::string& method, jobjectArray args) {
    switch (entry.kind) {
        case AdKind: {
            auto& ad = As<AdAndroidCallbackImp>(entry);
            // Read before the name is looked at, because all five advert events carry the position
            // first. A call without it fails even when the name is unknown.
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
                As<AbAndroidCallbackImp>(entry).OnAbSuccess(StringArg(env, args, 0), BoolArg(env, args, 1));
            break;
        case NtpKind:
            if (method == "OnNtpGet") As<NtpAndroidCallbackImp>(entry).OnNtpGet();
            break;
        case ShareKind: {
            auto& share = As<ShareAndroidCallbackImpl>(entry);
            if (method == "ShowFissionRewardAnimation")
                share.ShowFissionRewardAnimation(IntArg(env, args, 0), DoubleArg(env, args, 1));
            // Arguments are unboxed only inside the matching branch, as each share event has its
            // own list.
            if (method == "ShowIconAnimation") share.ShowIconAnimation(IntArg(env, args, 0));
            if (method == "OnFissionSwitchStateChange")
                share.OnFissionSwitchStateChange(BoolArg(env, args, 0), BoolArg(env, args, 1), DoubleArg(env, args, 2));
            break;
        }
    }
}

// Called by the host on its own threads. No C++ exception may cross into the VM: a failure is logged
// and thrown to the host's thread as a Java exception.
void JNICALL InvokeNative(JNIEnv* env, jclass, jint, jlong handle, jstring method, jobjectArray args) {
    const std::string name = Utf(env, method);
    try {
        const std::optional<Entry> entry = Find(handle);
        // The callback may have been removed while the host was still calling; such a call is
        // dropped without an error.
        if (!entry) return;
        Dispatch(env, *entry, name, args);
    } catch (const std::exception& error) {
        engine::log::Error("SdkMgr:host callback " + name + " failed: " + error.what());
        // A failed JNI call can leave a Java exception pending, and neither FindClass nor ThrowNew
        // may be called until it is cleared.
        env->ExceptionClear();
        jclass thrown = env->FindClass("java/lang/IllegalStateException");
        // ThrowNew only marks the exception as pending; Java sees it once this function has
        // returned.
        if (thrown) env->ThrowNew(thrown, error.what());
    }
}

}  // namespace

// The table shares ownership from here until Remove, so each handle needs its Remove for the
// object to be freed.
jlong Add(Kind kind, std::shared_ptr<void> callback) {
    std::lock_guard lock(g_mutex);
    const jlong handle = g_next++;
    g_callbacks.emplace(handle, Entry{kind, std::move(callback)});
    return handle;
}

void Remove(jlong handle) {
    // Locals are destroyed in reverse order, so declaring this before the lock frees the mutex
    // first. A destructor that came back into Add or Remove would otherwise deadlock.
    std::shared_ptr<void> last;  // released outside the lock
    std::lock_guard lock(g_mutex);
    auto entry = g_callbacks.find(handle);
    if (entry == g_callbacks.end()) return;
    last = std::move(entry->second.callback);
    g_callbacks.erase(entry);
}

void Register(JNIEnv* env, jclass handlerClass) {
    // The signature spells int, long, String, Object[] and void, and must match InvokeNative's
    // parameters after the environment and class. Change both together with the Java declaration.
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("invokeNative"), const_cast<char*>("(IJLjava/lang/String;[Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&InvokeNative)},
    };
    env->RegisterNatives(handlerClass, methods, 1);
    // Turns a failed registration, such as a handler class without a matching native method, into
    // a C++ exception for the caller.
    CheckJava(env);
}

}  // namespace Quarn::JniCallbacks
