#pragma once
// The framework's debug switches, log line format, platform checks, number and time texts.
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Master {

class Util {
public:
    static bool IsLog() { return s_isLog; }
    static void SetIsLog(bool on) { s_isLog = on; }
    static bool IsTestMode() { return s_isTestMode; }
    static void SetIsTestMode(bool on) { s_isTestMode = on; }

    // A value as a log line writes it: booleans "True"/"False", a null text or pointer "null".
    template <class T>
    static std::string ToText(const T& value);

    // tag + "->" + the values joined by ", ".
    template <class... Values>
    static std::string ToLogMessage(std::string_view tag, const Values&... values) {
        std::string line(tag);
        line += "->";
        [[maybe_unused]] bool first = true;
        ((line += first ? "" : ", ", line += ToText(values), first = false), ...);
        return line;
    }
    template <class... Values>
    static void LogDebug(std::string_view tag, const Values&... values) {
        if (s_isLog) WriteDebug(ToLogMessage(tag, values...));
    }

    static bool IsAndroid();
    static bool IsIOS();

    // Decimal text cut, not rounded, to `keepCount` decimals; trailing zeros dropped when asked.
    static std::string NumberToString(double value, int keepCount, bool isTrimZero);
    static char GetDotChar();
    // The pattern "0.###": rounded to at most three decimals, none when they are zero.
    static std::string ToThreeDecimalsString(double value);
    static std::string ToThousandsString(int64_t v);
    static std::string ToKMBTUnitString(int64_t v);
    static std::string ToKMBTUnitString(const std::string& numberStr);

    static int64_t localTimeStamp();
    static int64_t localTimeStampMill();
    static int64_t DateToTimeStamp(std::chrono::system_clock::time_point date);
    static int64_t DateToTimeStampMill(std::chrono::system_clock::time_point date);
    // The local wall-clock reading of a Unix time.
    static std::chrono::local_seconds TimeStampToDate(int64_t secondTick);

    // Countdown text: up to `maxCount` parts of days, hours, minutes, seconds.
    static std::string FormatSeconds(int64_t seconds, int maxCount, int formatType);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // "[" + the values joined by "," + "]"; null gives "null".
    template <class T>
    static std::string ListToStr(const std::vector<T>* values) {
        if (!values) return "null";
        std::string text = "[";
        for (std::size_t i = 0; i < values->size(); ++i) {
            if (i) text += ",";
            text += ToText((*values)[i]);
        }
        return text + "]";
    }

private:
    static void WriteDebug(const std::string& line);
    // The class name, which is what an object without a text of its own shows.
    static std::string TypeText(const std::type_info& type);

    static inline bool s_isLog = false;
    static inline bool s_isTestMode = false;
    static inline bool s_isCheckDotChar = false;
    static inline char s_dotChar = '.';
    static constexpr char UnitList[5] = {'\0', 'k', 'm', 'b', 't'};
    static inline const char* s_timeFormatStrList[4] = {"d", "h", "m", "s"};
    static inline const char* s_timeFormatStrList2[4] = {":", ":", ":", ""};
};

template <class T>
std::string Util::ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        return value ? std::string(value) : "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? ToText(*value) : "null";
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return TypeText(typeid(T));
    }
}

}  // namespace Master
