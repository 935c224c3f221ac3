#pragma once
// Timers stepped by their owner's frame update: by interval, optionally named and limited in runs.
// Timers set or removed by a timer's callback during a step take effect safely: new ones are
// linked after the walk, removed ones stop at once.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Master {

class STimer {
public:
    struct TimerNode {
        TimerNode* _next = nullptr;
        TimerNode* _prev = nullptr;
        float _interval = 0;
        float _passTime = 0;
        std::string _key;            // empty: no key
        int _runIndex = 0;
        int _runCount = 0;           // 0 or less: unlimited
        std::function<void()> _listener;
        bool _disposed = false;
        bool _running = true;
        bool _tagToAdd = false;
    };

    STimer() = default;
    ~STimer();
    STimer(const STimer&) = delete;
    STimer& operator=(const STimer&) = delete;

    // An empty key makes a timer that ends only by its run count or by Clear. Setting a live key
    // again restarts that timer in place and keeps it paused if it was.
    void SetTimer(float interval, std::function<void()> callback, const std::string& key = {}, int runCount = 0);
    void RemoveTimer(const std::string& key);
    void PauseTimerByKey(const std::string& key);
    void ResumeTimerByKey(const std::string& key);
    void ReClock(const std::string& key);
    void SetInterval(const std::string& key, float interval);
    void SetPassTime(const std::string& key, float passTime);
    // Fires on the next step.
    void CallTimer(const std::string& key);
    int GetRunIndex(const std::string& key) const;
    bool HasTimer(const std::string& key) const;
    int Count() const { return _count; }
    void Update(float delta);
    void Clear();

private:
    TimerNode* Find(const std::string& key) const;
    bool IsLinked(const TimerNode* node) const;
    void Step(TimerNode* node, float delta);
    void RemoveNode(TimerNode* node);
    void Link(TimerNode* node);
    void Forget(TimerNode* node);     // frees now, or after the walk when one is under way
    void EndWalk();
    bool isLocked() const { return _walkDepth > 0; }

    // A depth rather than a flag: an update called from a timer's callback must not end the walk
    // that called it.
    int _walkDepth = 0;
    TimerNode* _head = nullptr;
    TimerNode* _tail = nullptr;
    std::unordered_map<std::string, TimerNode*> _timers;
    std::vector<TimerNode*> _delayAddList;
    std::vector<TimerNode*> _removedDuringWalk;  // still read by the walk; freed when it ends
    int _count = 0;
};

}  // namespace Master
