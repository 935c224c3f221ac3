#pragma once
// Callbacks kept per event and per owner, safe to change while they are being called: changes made
// during a walk wait until the walk ends. Each registration remembers its node, so an owner's
// removal costs only its own registrations, and a walk allocates nothing.
#include <cstddef>
#include <deque>
#include <iterator>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Master {

template <class TEventType, class TAction>
class SLockList {
public:
    using CallbackList = std::list<TAction>;

    struct DelayAddEntry {
        const void* _objKey;
        TEventType _eventKey;
        TAction _callback;
    };
    struct EventNodePair {
        TEventType _eventKey;
        typename CallbackList::iterator _node;
    };

    // One event's callbacks, walked with a range-for. The walk locks the list; leaving it (at the
    // end, by break or by an exception of a callback) unlocks it and applies what waited.
    class IterList {
    public:
        class Enumerator {
        public:
            explicit Enumerator(typename CallbackList::iterator node) : _node(node) {}
            TAction& operator*() const { return *_node; }
            Enumerator& operator++() {
                ++_node;
                return *this;
            }
            bool operator!=(const Enumerator& other) const { return _node != other._node; }

        private:
            typename CallbackList::iterator _node;
        };

        IterList(SLockList& parent, CallbackList& list) : parent(parent), list(list) {}
        ~IterList() {
            if (_walking) parent.End();
        }
        IterList(const IterList&) = delete;
        IterList& operator=(const IterList&) = delete;

        Enumerator begin() {
            if (!_walking) parent.Begin();
            _walking = true;
            return Enumerator(list.begin());
        }
        Enumerator end() { return Enumerator(list.end()); }

        SLockList& parent;
        CallbackList& list;

    private:
        bool _walking = false;
    };

    SLockList() = default;
    // Registrations point into this list's own nodes.
    SLockList(const SLockList&) = delete;
    SLockList& operator=(const SLockList&) = delete;

    void Add(const void* objKey, TEventType eventType, TAction callback) {
        if (isLock()) {
            _delayAddList.push_back({objKey, eventType, std::move(callback)});
            return;
        }
        const std::size_t index = Index(eventType);
        while (_callbackLists.size() <= index) _callbackLists.emplace_back();
        CallbackList& list = _callbackLists[index];
        list.push_back(std::move(callback));
        _items[objKey].push_back({eventType, std::prev(list.end())});
    }

    void Remove(const void* objKey) {
        if (isLock()) {
            _delayRemoveList.push_back(objKey);
            return;
        }
        auto owner = _items.find(objKey);
        if (owner == _items.end()) return;
        for (EventNodePair& pair : owner->second) _callbackLists[Index(pair._eventKey)].erase(pair._node);
        _items.erase(owner);
    }

    IterList operator[](TEventType eventType) {
        const std::size_t index = Index(eventType);
        return IterList(*this, index < _callbackLists.size() ? _callbackLists[index] : _emptyList);
    }

    void Begin() { ++_lockDepth; }
    void End() {
        --_lockDepth;
        CheckAddAndRemove();
    }
    // Additions first: an owner that registers and is removed during one walk ends with nothing.
    void CheckAddAndRemove() {
        if (isLock()) return;
        if (!_delayAddList.empty()) {
            std::vector<DelayAddEntry> additions = std::move(_delayAddList);
            _delayAddList.clear();
            for (DelayAddEntry& entry : additions) Add(entry._objKey, entry._eventKey, std::move(entry._callback));
        }
        if (!_delayRemoveList.empty()) {
            std::vector<const void*> removals = std::move(_delayRemoveList);
            _delayRemoveList.clear();
            for (const void* objKey : removals) Remove(objKey);
        }
    }

    bool isLock() const { return _lockDepth > 0; }

private:
    static std::size_t Index(TEventType eventType) {
        return static_cast<std::size_t>(static_cast<std::underlying_type_t<TEventType>>(eventType));
    }

    // A deque, so growing it never moves the lists the registrations point into.
    std::deque<CallbackList> _callbackLists;
    std::unordered_map<const void*, std::vector<EventNodePair>> _items;
    std::vector<DelayAddEntry> _delayAddList;
    std::vector<const void*> _delayRemoveList;
    // A depth rather than a flag: a callback that dispatches on the same list again must not unlock
    // it (and apply removals) under the walk that called it.
    int _lockDepth = 0;
    CallbackList _emptyList;
};

}  // namespace Master
