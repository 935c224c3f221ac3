/*
 * Wraps the platform in a JNI host and gives that to HostProxy to own.
 */
#include "sdk/bridge/android/jni/AndroidProxy.h"

#include "sdk/bridge/android/jni/JniHost.h"

namespace Quarn {

AndroidProxy::AndroidProxy(std::unique_ptr<JavaActivity> platform)
    : HostProxy(std::make_unique<JniHost>(std::move(platform))) {}

}  // namespace Quarn
