#pragma once
// The bridge on Android: the host proxy over the JNI host of the given platform.
#include <memory>

#include "sdk/bridge/android/HostProxy.h"
#include "sdk/bridge/android/jni/JavaActivity.h"

namespace Quarn {

class AndroidProxy : public HostProxy {
public:
    explicit AndroidProxy(std::unique_ptr<JavaActivity> platform);
};

}  // namespace Quarn
