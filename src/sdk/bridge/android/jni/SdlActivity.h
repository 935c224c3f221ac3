#pragma once
// The activity and the JNI environment as SDL keeps them on Android.
#if defined(__ANDROID__)
#include "sdk/bridge/android/jni/JavaActivity.h"

namespace Quarn {

class SdlActivity : public JavaActivity {
public:
    JNIEnv* Env() override;
    jobject Activity(JNIEnv* env) override;
};

}  // namespace Quarn
#endif
