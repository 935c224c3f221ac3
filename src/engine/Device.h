#pragma once
// What the game may ask of the device.
#include <string>

#include "engine/Math.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    static RuntimePlatform platform();
    static std::string platformName();
    static NetworkReachability internetReachability() { return reachability_; }
    static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }
    // The local time zone's offset from UTC in seconds, without daylight saving.
    static int StandardUtcOffsetSeconds();
    static Vector2 screenSize() { return screen_; }
    static void SetScreenSize(Vector2 size) { screen_ = size; }

private:
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline Vector2 screen_{1080, 1920};
};

}  // namespace engine
