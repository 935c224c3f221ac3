#pragma once
// What the JNI host needs of its platform: a JNI environment for the calling thread and the current
// activity (whose toString() is the class map and whose class loader knows the app's classes). On
// Android SDL answers both; a desktop JVM can answer them too.
#include <jni.h>

namespace Quarn {

class JavaActivity {
public:
    virtual ~JavaActivity() = default;
    // The calling thread's environment, attaching the thread to the VM when it is not yet.
    virtual JNIEnv* Env() = 0;
    // A new local reference to the activity, or null when there is none.
    virtual jobject Activity(JNIEnv* env) = 0;
};

}  // namespace Quarn
