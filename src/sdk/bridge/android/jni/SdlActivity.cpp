#if defined(__ANDROID__)
#include "sdk/bridge/android/jni/SdlActivity.h"

#include <SDL.h>

namespace Quarn {

// SDL attaches the calling thread when it has no JNI environment yet.
JNIEnv* SdlActivity::Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

jobject SdlActivity::Activity(JNIEnv*) { return static_cast<jobject>(SDL_AndroidGetActivity()); }

}  // namespace Quarn
#endif
