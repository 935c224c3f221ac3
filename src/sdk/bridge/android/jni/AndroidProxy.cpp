#if defined(__ANDROID__)
#include "sdk/bridge/android/jni/AndroidProxy.h"

#include "sdk/bridge/android/jni/JniHost.h"

namespace Quarn {

AndroidProxy::AndroidProxy() : HostProxy(std::make_unique<JniHost>()) {}

}  // namespace Quarn
#endif
