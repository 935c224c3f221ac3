#include "frame/event_sys/EventSys.h"

namespace KXBASE {

void EventSys::AddListionter(std::string_view name, EventDelget callback) {
    auto it = m_Dictionary.find(name);
    if (it == m_Dictionary.end()) it = m_Dictionary.emplace(std::string(name), std::make_shared<Listeners>()).first;
    it->second->push_back(std::move(callback));
}

void EventSys::RemoveListionter(std::string_view name) {
    auto it = m_Dictionary.find(name);
    if (it != m_Dictionary.end()) m_Dictionary.erase(it);
}

// Walked by index against the current length, so a listener added during the walk is called too.
void EventSys::TriggerEvent(std::string_view name, IData* data) {
    auto it = m_Dictionary.find(name);
    if (it == m_Dictionary.end()) return;
    std::shared_ptr<Listeners> listeners = it->second;
    for (std::size_t i = 0; i < listeners->size(); ++i) {
        const EventDelget& callback = (*listeners)[i];
        if (callback) callback(data);
    }
}

}  // namespace KXBASE
