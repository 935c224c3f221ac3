/*
 * Runs callbacks after set intervals of accumulated Update time. Nodes sit in a linked list that
 * Update walks in order of linking, and a map finds the named ones. Callbacks may set or remove
 * timers while the walk is on: new nodes wait in one list and removed nodes in another, and the
 * end of the outermost walk links the former and frees the latter.
 */
#include "presenter/runtime/STimer.h"

#include <utility>

namespace Master {

STimer::~STimer() {
    for (TimerNode* node = _head; node;) {
        TimerNode* next = node->_next;
        delete node;
        node = next;
    }
    // A node waiting to be added or freed is no longer, or not yet, in the linked list, so nothing
    // is deleted twice.
    for (TimerNode* node : _delayAddList) delete node;
    for (TimerNode* node : _removedDuringWalk) delete node;
}

// A live key is reconfigured in place and keeps its position and its paused state. Without a key
// each call makes a separate timer that can't be looked up later. One set during a walk gets its
// first step in the next Update after that walk.
void STimer::SetTimer(float interval, std::function<void()> callback, const std::string& key, int runCount) {
    TimerNode* node = Find(key);
    if (!node) {
        node = new TimerNode;
        node->_key = key;
        if (!key.empty()) _timers[key] = node;
        if (isLocked()) {
            node->_tagToAdd = true;
            _delayAddList.push_back(node);
        } else {
            Link(node);
        }
    }
    node->_disposed = false;
    node->_listener = std::move(callback);
    node->_interval = interval;
    node->_runIndex = 0;
    node->_runCount = runCount;
    node->_passTime = 0;
}

void STimer::RemoveTimer(const std::string& key) {
    TimerNode* node = Find(key);
    if (!node) return;
    if (IsLinked(node)) {
        RemoveNode(node);
        return;
    }
    // Still waiting to be linked after the walk: it never will be.
    _timers.erase(key);
    // The node stays in the waiting list; EndWalk sees the disposed mark and deletes it.
    node->_tagToAdd = false;
    node->_disposed = true;
    node->_listener = nullptr;
}

void STimer::PauseTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_running = false;
}

void STimer::ResumeTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_running = true;
}

void STimer::ReClock(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_passTime = 0;
}

// Time already passed is kept: with 3 seconds passed, going from 5 to 2 makes the timer due at its
// next running step.
void STimer::SetInterval(const std::string& key, float interval) {
    if (TimerNode* node = Find(key)) node->_interval = interval;
}

void STimer::SetPassTime(const std::string& key, float passTime) {
    if (TimerNode* node = Find(key)) node->_passTime = passTime;
}

// Does not call back here; the timer becomes due at its next Update, and stays waiting while
// paused.
void STimer::CallTimer(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_passTime = node->_interval;
}

int STimer::GetRunIndex(const std::string& key) const {
    const TimerNode* node = Find(key);
    return node ? node->_runIndex : 0;
}

bool STimer::HasTimer(const std::string& key) const { return Find(key) != nullptr; }

void STimer::Update(float delta) {
    if (_count < 1) return;
    ++_walkDepth;
    // A destructor, so the walk is closed even when a callback throws.
    struct WalkEnd {
        STimer& timer;
        ~WalkEnd() { timer.EndWalk(); }
    } walkEnd{*this};
    for (TimerNode* node = _head; node;) {
        Step(node, delta);
        // Read after the step, because the callback may have removed or added neighbours.
        TimerNode* next = node->_next;
        if (node->_disposed) node->_next = node->_prev = nullptr;
        node = next;
    }
}

void STimer::Clear() {
    for (TimerNode* node = _head; node;) {
        // Saved first: outside a walk, Forget deletes the node at once.
        TimerNode* next = node->_next;
        node->_disposed = true;
        node->_listener = nullptr;
        // Clearing from inside a callback thus also stops the walk, which finds no successor.
        node->_next = node->_prev = nullptr;
        Forget(node);
        node = next;
    }
    _count = 0;
    _head = _tail = nullptr;
    _timers.clear();
}

STimer::TimerNode* STimer::Find(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = _timers.find(key);
    return it != _timers.end() && !it->second->_disposed ? it->second : nullptr;
}

// A sole node has no neighbours, hence the head and tail checks.
bool STimer::IsLinked(const TimerNode* node) const {
    return node->_prev || node->_next || node == _head || node == _tail;
}

// At most one firing per step: a long step's excess is worked off by the following steps.
void STimer::Step(TimerNode* node, float delta) {
    if (!node->_running || node->_disposed) return;
    const float passedBefore = node->_passTime;
    node->_passTime += delta;
    if (node->_passTime < node->_interval) return;
    // A zero interval skips its first step: with steps of 0.02 it only reaches 0.02, then fires on
    // each step from the second.
    if (node->_interval <= 0 && passedBefore <= 0) return;
    // With interval 1 and a step of 2.5, it fires once and keeps 1.5, so the next step fires
    // again.
    node->_passTime -= node->_interval;
    node->_runIndex += 1;
    // The callback runs from here, so one that sets its own key again never replaces itself mid-call.
    struct Held {
        TimerNode* node;
        std::function<void()> callback;
        ~Held() {
            // Puts the callback back unless the timer was removed or given a new one during the
            // call.
            if (!node->_disposed && !node->_listener) node->_listener = std::move(callback);
        }
    } held{node, std::exchange(node->_listener, nullptr)};
    // Removed before its last call, so the callback finds the key free and can start a new timer
    // under it. A run count below 1 repeats without end.
    if (node->_runCount >= 1 && node->_runIndex >= node->_runCount) RemoveNode(node);
    held.callback();
}

// The node's own links are left as they are, so a walk standing on it can still move on.
void STimer::RemoveNode(TimerNode* node) {
    if (node->_disposed) return;
    node->_tagToAdd = false;
    if (node->_prev) node->_prev->_next = node->_next;
    if (node->_next) node->_next->_prev = node->_prev;
    if (_head == node) _head = node->_next;
    if (_tail == node) _tail = node->_prev;
    if (!node->_key.empty()) {
        auto it = _timers.find(node->_key);
        if (it != _timers.end() && it->second == node) _timers.erase(it);
    }
    node->_listener = nullptr;
    node->_disposed = true;
    --_count;
    Forget(node);
}

void STimer::Link(TimerNode* node) {
    node->_prev = _tail;
    node->_next = nullptr;
    if (_tail) _tail->_next = node;
    else _head = node;
    _tail = node;
    ++_count;
}

// During a walk the walk may still read the node's successor: the node lives until the walk ends.
void STimer::Forget(TimerNode* node) {
    if (isLocked()) _removedDuringWalk.push_back(node);
    else delete node;
}

void STimer::EndWalk() {
    // An Update called from a callback ends here; the outer walk still uses the nodes.
    if (--_walkDepth > 0) return;
    std::vector<TimerNode*> waiting = std::move(_delayAddList);
    _delayAddList.clear();
    for (TimerNode* node : waiting) {
        if (node->_disposed) {
            delete node;
            continue;
        }
        node->_tagToAdd = false;
        Link(node);
    }
    for (TimerNode* node : _removedDuringWalk) delete node;
    _removedDuringWalk.clear();
}

}  // namespace Master
