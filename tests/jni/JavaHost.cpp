/*
 * Starts a JVM on first use and lets C++ tests talk to the Java test host inside it. Control and
 * VmActivity take their environment from Env, which attaches the calling thread if needed.
 * Commands and answers cross as plain strings through Control, and Calls is one such command split
 * into lines. LocalReferences goes round JNI and asks the VM's tool interface instead. Java
 * exceptions from class lookup or from a command become C++ runtime errors.
 */
#include "jni/JavaHost.h"

#include <jvmti.h>

#include <sstream>
#include <stdexcept>

namespace jni_test {
namespace {

JavaVM* StartVm() {
    // The option array points into this string's buffer, so it has to stay alive until
    // JNI_CreateJavaVM returns.
    std::string classPath = std::string("-Djava.class.path=") + MERGEUP_TESTHOST_JAR;
    // Checked JNI reports misuse of the interface (unchecked exceptions, wrong types) as it happens.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        throw std::runtime_error("the JVM did not start");
    return vm;
}

JavaVM* Vm() {
    // Initialised once even if several threads arrive together. If StartVm throws, the static
    // stays unset and the next call tries again.
    static JavaVM* vm = StartVm();
    return vm;
}

// Prints the Java stack trace first, because clearing discards it. The clear must come before the
// throw: most JNI calls are not allowed while an exception is pending.
void ThrowPending(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    throw std::runtime_error(what);
}

jclass FindTestClass(JNIEnv* env, const char* name) {
    jclass found = env->FindClass(name);
    ThrowPending(env, std::string("no class ") + name);
    return found;
}

}  // namespace

JNIEnv* Env() {
    JNIEnv* env = nullptr;
    if (Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED)
        Vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    return env;
}

JNIEnv* VmActivity::Env() { return jni_test::Env(); }

// Returns a local reference, which the caller has to delete.
jobject VmActivity::Activity(JNIEnv* env) {
    jclass activityClass = FindTestClass(env, "org/mergeup/testhost/TestActivity");
    jobject activity = env->GetStaticObjectField(
        activityClass, env->GetStaticFieldID(activityClass, "sCurrent", "Lorg/mergeup/testhost/TestActivity;"));
    env->DeleteLocalRef(activityClass);
    return activity;
}

std::string Control(const std::string& command) {
    JNIEnv* env = Env();
    jclass host = FindTestClass(env, "org/mergeup/testhost/HostBridge");
    jmethodID control = env->GetStaticMethodID(host, "control", "(Ljava/lang/String;)Ljava/lang/String;");
    jstring text = env->NewStringUTF(command.c_str());
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(host, control, text));
    ThrowPending(env, "HostBridge.control(" + command + ") threw");
    const char* chars = env->GetStringUTFChars(answer, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(answer, chars);
    // A natively attached thread has no return to Java that would free its local references, so
    // they are deleted here; otherwise they would distort LocalReferences.
    for (jobject local : {static_cast<jobject>(answer), static_cast<jobject>(text), static_cast<jobject>(host)})
        env->DeleteLocalRef(local);
    return result;
}

std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    std::istringstream lines(Control("calls"));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

int LocalReferences() {
    static jvmtiEnv* jvmti = [] {
        jvmtiEnv* made = nullptr;
        if (Vm()->GetEnv(reinterpret_cast<void**>(&made), JVMTI_VERSION_1_2) != JNI_OK)
            throw std::runtime_error("no JVMTI");
        jvmtiCapabilities wanted{};
        // FollowReferences needs the tagging capability, although no object is tagged here.
        wanted.can_tag_objects = 1;
        if (made->AddCapabilities(&wanted) != JVMTI_ERROR_NONE) throw std::runtime_error("JVMTI cannot walk the heap");
        return made;
    }();
    jvmtiHeapCallbacks callbacks{};
    // The VM takes a plain function pointer, so the lambda captures nothing and the counter
    // arrives through the user data pointer.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
        return 0;  // the roots are all this counts; nothing below them is visited
    };
    int count = 0;
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        throw std::runtime_error("JVMTI could not follow the roots");
    return count;
}

}  // namespace jni_test
