#pragma once
// A JVM inside the test process (started once: a process can host only one) with the Java test host
// on its class path, the activity seam the JNI host needs, and steering and counting helpers.
#include <jni.h>

#include <string>
#include <vector>

#include "sdk/bridge/android/jni/JavaActivity.h"

namespace jni_test {

// The process's JVM; the calling thread is attached.
JNIEnv* Env();

// The activity of the Java test host, answered by the in-process JVM.
class VmActivity : public Quarn::JavaActivity {
public:
    JNIEnv* Env() override;
    jobject Activity(JNIEnv* env) override;
};

// HostBridge.control (see HostBridge.java): "reset", "calls", "answer|key|value", "fail|method", ...
std::string Control(const std::string& command);
// The host's recorded calls, in order.
std::vector<std::string> Calls();

// JNI local references held by every thread of the VM, from its heap roots.
int LocalReferences();

}  // namespace jni_test
