#pragma once
// The network-time callback: the host says on its own thread that network time is known; the
// registered action runs on the main thread.
#include <functional>
#include <string>

namespace Quarn {

class NtpAndroidCallbackImp {
public:
    NtpAndroidCallbackImp(std::string interfaceName, std::function<void()> action)
        : InterfaceName(std::move(interfaceName)), _action(std::move(action)) {}

    // The host interface, from any thread.
    void OnNtpGet();

    const std::string InterfaceName;  // the host interface it implements

private:
    const std::function<void()> _action;
};

}  // namespace Quarn
