#pragma once
// The bridge on Android: the host proxy over the JNI host.
#if defined(__ANDROID__)
#include "sdk/bridge/android/HostProxy.h"

namespace Quarn {

class AndroidProxy : public HostProxy {
public:
    AndroidProxy();
};

}  // namespace Quarn
#endif
