#pragma once
// Typed event dispatcher: callbacks by event and owner; services derive a Listener with one
// registration method per event.
#include <functional>

#include "presenter/runtime/ISRemoveAbleContainer.h"
#include "presenter/runtime/SLockList.h"

namespace Master {

template <class TEventType>
class SEventDispatch : public ISRemoveAbleContainer {
public:
    using Action = std::function<void()>;

    virtual void Add(const void* objKey, TEventType eventType, Action callback) {
        items.Add(objKey, eventType, std::move(callback));
    }
    void Remove(const void* objKey) override { items.Remove(objKey); }

    void EmitEvent(TEventType eventType) {
        for (Action& callback : items[eventType]) callback();
    }

    SLockList<TEventType, Action> items;
};

}  // namespace Master
