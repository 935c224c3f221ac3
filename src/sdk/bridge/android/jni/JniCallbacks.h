#pragma once
// The native callbacks behind the host's Java proxies. A proxy carries a handle, not a pointer: the
// host may keep a proxy and call it after its native side is gone, and that call is dropped.
#include <jni.h>

#include <memory>

#include "sdk/bridge/android/AbAndroidCallbackImp.h"
#include "sdk/bridge/android/AdAndroidCallbackImp.h"
#include "sdk/bridge/android/NtpAndroidCallbackImp.h"
#include "sdk/bridge/android/ShareAndroidCallbackImpl.h"

namespace Quarn::JniCallbacks {

// Which native callback a handler stands for; NativeCallbackHandler passes it back.
enum Kind : jint { AdKind = 0, AbKind = 1, NtpKind = 2, ShareKind = 3 };
template <class T> constexpr Kind KindOf();
template <> constexpr Kind KindOf<AdAndroidCallbackImp>() { return AdKind; }
template <> constexpr Kind KindOf<AbAndroidCallbackImp>() { return AbKind; }
template <> constexpr Kind KindOf<NtpAndroidCallbackImp>() { return NtpKind; }
template <> constexpr Kind KindOf<ShareAndroidCallbackImpl>() { return ShareKind; }

jlong Add(Kind kind, std::shared_ptr<void> callback);
template <class T>
jlong Add(const std::shared_ptr<T>& callback) { return Add(KindOf<T>(), callback); }
void Remove(jlong handle);

// Binds the handler class's native method to the callbacks; throws JavaError when it cannot.
void Register(JNIEnv* env, jclass handlerClass);

}  // namespace Quarn::JniCallbacks
