#pragma once
// The string-keyed event bus: listeners of a name are called in the order they were added, with
// one payload that may be null.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frame/sys_manager/IData.h"
#include "frame/sys_manager/ISys.h"

namespace KXBASE {

using EventDelget = std::function<void(IData*)>;

class EventSys : public ISys {
public:
    // The same callback added twice is called twice.
    void AddListionter(std::string_view name, EventDelget callback);
    // Removes every listener of `name` at once.
    void RemoveListionter(std::string_view name);
    void TriggerEvent(std::string_view name, IData* data = nullptr);

private:
    // A deque keeps every listener in place while the walk appends to it; the list is shared so
    // that removing it during its own walk leaves the walk on the list it started with.
    using Listeners = std::deque<EventDelget>;
    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> m_Dictionary;
};

}  // namespace KXBASE
