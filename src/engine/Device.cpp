#include "engine/Device.h"

#include <algorithm>
#include <ctime>

namespace engine {

RuntimePlatform Device::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string Device::platformName() {
    switch (platform()) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    return "Unknown";
}

int Device::StandardUtcOffsetSeconds() {
    // Daylight saving only ever adds to the standard offset, so the smaller of a January and a
    // July offset is the standard one in either hemisphere.
    tzset();
    auto offsetAt = [](int month) {
        std::tm probe{};
        probe.tm_year = 2025 - 1900;
        probe.tm_mon = month;
        probe.tm_mday = 15;
        probe.tm_hour = 12;
        probe.tm_isdst = -1;
        std::time_t t = timegm(&probe);
        std::tm local{};
        localtime_r(&t, &local);
        return static_cast<int>(local.tm_gmtoff);
    };
    return std::min(offsetAt(0), offsetAt(6));
}

}  // namespace engine
