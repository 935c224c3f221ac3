/*
 * Supplies the parts of Util that need the platform or the engine: debug output, type names,
 * device checks and clock readings. Unix times are counted in UTC, in seconds or milliseconds, and
 * only TimeStampToDate moves one into the device's time zone.
 */
#include "presenter/util/Util.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ctime>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace Master {

void Util::WriteDebug(const std::string& line) { engine::log::Write(engine::log::Level::Debug, line); }

std::string Util::TypeText(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw mangled name is used.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

bool Util::IsAndroid() { return engine::Device::platform() == engine::RuntimePlatform::Android; }
bool Util::IsIOS() { return engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer; }

// The app's clock when one runs (virtual in tests), else the system's.
int64_t Util::localTimeStampMill() {
    if (engine::App::HasCurrent()) return engine::App::Current().WallMillis();
    return DateToTimeStampMill(std::chrono::system_clock::now());
}

int64_t Util::localTimeStamp() { return localTimeStampMill() / 1000; }

int64_t Util::DateToTimeStamp(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int64_t Util::DateToTimeStampMill(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

std::chrono::local_seconds Util::TimeStampToDate(int64_t secondTick) {
    // The zone may have been changed since the last call.
    tzset();
    std::time_t t = static_cast<std::time_t>(secondTick);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the zone's offset east of UTC at that moment, daylight saving included. At
    // UTC+8, second 1000 becomes 29800, read as 08:16:40.
    return std::chrono::local_seconds{std::chrono::seconds{secondTick + local.tm_gmtoff}};
}

bool Util::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Bytes are compared one at a time; the unsigned char cast matters because tolower is
    // undefined for negative values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace Master
