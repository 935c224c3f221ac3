#pragma once
// Small JNI helpers shared by the host calls and the callbacks: Java exceptions as C++ errors,
// strings both ways, type descriptors and a local frame that frees every reference of a call.
#include <jni.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace Quarn {

// A Java exception (or a missing class, method or field), with the throwable's toString().
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws the pending Java exception, if any, as a JavaError; the exception is cleared.
void CheckJava(JNIEnv* env);
// Java's null is the empty text.
std::string Utf(JNIEnv* env, jstring text);
std::string ObjectText(JNIEnv* env, jobject object);
// A new local Java string; a missing text is Java's null.
jstring JavaText(JNIEnv* env, const std::optional<std::string>& text);
// "a.b.C" as the descriptor "La/b/C;".
std::string TypeOf(const std::string& className);

// Native code called from no Java frame (the game's main thread) keeps its local references until it
// pops them: each host call runs in its own frame.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16);
    ~LocalFrame() {
        if (!popped_) env_->PopLocalFrame(nullptr);
    }
    // Ends the frame early, keeping one of its references: it comes back as a reference of the caller's.
    jobject Pop(jobject keep) {
        popped_ = true;
        return env_->PopLocalFrame(keep);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool popped_ = false;
};

}  // namespace Quarn
