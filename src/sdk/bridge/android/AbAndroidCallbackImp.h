#pragma once
// The A/B callback of one A/B name: the host reports fresh values on its own thread, the name's
// listeners hear of them on the main thread.
#include <atomic>
#include <memory>
#include <string>

namespace Quarn {

class AbAndroidCallbackImp {
public:
    AbAndroidCallbackImp(std::string interfaceName, std::string abName)
        : InterfaceName(std::move(interfaceName)), _abName(std::move(abName)) {}

    // The host interface, from any thread; answers for other names are not this proxy's.
    void OnAbSuccess(const std::string& abName, bool isCache);

    const std::string InterfaceName;  // the host interface it implements
    const std::string _abName;

private:
    std::atomic<bool> _isCache = false;
};

}  // namespace Quarn
