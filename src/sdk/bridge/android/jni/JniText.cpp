/*
 * Converts text between UTF-8 and Java's UTF-16 and turns pending Java exceptions into JavaError.
 * JavaText and Utf are the two directions, built on the Utf16 and Utf8 helpers. CheckJava uses
 * ObjectText for its message, and ObjectText in turn reads the string through Utf, so neither of
 * those two may call CheckJava without risking a loop.
 */
#include "sdk/bridge/android/jni/JniText.h"

#include <vector>

namespace Quarn {
namespace {

// JNI's *UTF calls speak "modified UTF-8" (no four-byte forms, no raw zero bytes): text with emoji or
// a zero byte goes through UTF-16 instead. A malformed byte becomes U+FFFD.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead. 0xC3 >> 5 is 0x6, so it starts a two-byte form.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        // The length is checked against the end first, so the loop below never reads past a
        // cut-off sequence.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 0x2;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Only one byte is skipped, so a good character after a broken lead survives: C3 41
            // gives U+FFFD and then "A".
            i += 1;
            continue;
        }
        if (code >= 0x10000) {
            // Splits the code into a surrogate pair: U+1F600 leaves 0xF600, whose upper part 0x3D
            // and lower ten bits 0x200 give D83D DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

// The branches hold up to 7, 11, 16 and 21 bits. U+20AC takes the third and becomes E2 82 AC. Utf8
// has already replaced lone surrogates, which must not be encoded.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A lone surrogate becomes U+FFFD.
std::string Utf8(const jchar* chars, jsize length) {
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t code = chars[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
            // The reverse of the split in Utf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i skips the second half.
            code = 0x10000 + ((code - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

void CheckJava(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    jthrowable error = env->ExceptionOccurred();
    // Cleared before ObjectText, which calls into Java, and that is not allowed while an exception
    // is pending. The local reference keeps the throwable usable.
    env->ExceptionClear();
    const std::string text = ObjectText(env, error);
    env->DeleteLocalRef(error);
    // toString() itself may have thrown; that second exception says nothing more.
    env->ExceptionClear();
    throw JavaError(text);
}

std::string Utf(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> chars(static_cast<size_t>(length));
    // Copies the UTF-16 units into our buffer, so there is nothing to release afterwards, unlike
    // with GetStringChars.
    env->GetStringRegion(text, 0, length, chars.data());
    return Utf8(chars.data(), length);
}

// An exception from toString() is left pending on return, so callers must clear or check it before
// further JNI calls.
std::string ObjectText(JNIEnv* env, jobject object) {
    if (!object) return "null";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(object, toString));
    std::string result = env->ExceptionCheck() ? "(toString failed)" : Utf(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(objectClass);
    return result;
}

jstring JavaText(JNIEnv* env, const std::optional<std::string>& text) {
    if (!text) return nullptr;
    const std::u16string chars = Utf16(*text);
    // The length is passed explicitly, so a zero character inside the text does not end it.
    jstring made = env->NewString(reinterpret_cast<const jchar*>(chars.data()), static_cast<jsize>(chars.size()));
    CheckJava(env);
    return made;
}

std::string TypeOf(const std::string& className) {
    std::string type = "L" + className + ";";
    for (char& c : type)
        if (c == '.') c = '/';
    return type;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    // A failed push means no frame exists. Throwing from the constructor keeps the destructor from
    // running and popping someone else's frame.
    if (env_->PushLocalFrame(capacity) != 0) {
        CheckJava(env_);
        throw JavaError("no room for a JNI local frame");
    }
}

}  // namespace Quarn
