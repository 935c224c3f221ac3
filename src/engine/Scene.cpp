/*
 * Runs scenes of objects and their behaviours, one Tick per frame. A Tick first advances or
 * activates a background load, then makes three walks for Start, Update and routines, then sweeps
 * away marked objects and carries out a scene change asked for during the walks. Destroy only
 * marks an object; SweepDestroyed removes it and has OnDestroy called. The walks go by index over
 * objects_, so removals and scene changes wait until they are over.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {
// A behaviour's callback that throws is logged and does not take the frame down.
template <class F>
void Guarded(const GameObject& object, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::Error(std::string(what) + " of " + object.name() + " failed: " + e.what());
    }
}
}  // namespace

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->owner_ = this;
    // The name is copied for the routines' error lines; a later SetName does not reach them.
    behaviour->routines_.SetOwnerName(name_);
    Behaviour& ref = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    Guarded(*this, "Awake", [&] { ref.Awake(); });
}

SceneManager::~SceneManager() {
    // Behaviours go first, while every object still exists for their destructors. This does not
    // call OnDestroy; Shutdown does.
    for (auto& o : objects_) o->behaviours_.clear();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

// When several loads are asked for during one Tick's walks, the last name wins.
bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("no scene named " + name);
        return false;
    }
    // Inside the frame's walk the scene changes once the walk is over.
    if (ticking_) deferredLoad_ = name;
    else ReplaceScene(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("no scene named " + name);
        return nullptr;
    }
    loading_ = std::make_shared<AsyncOperation>();
    loading_->scene_ = name;
    loadFrames_ = 0;
    return loading_;
}

GameObject& SceneManager::CreateGameObject(const std::string& name) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    return *objects_.back();
}

void SceneManager::RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
    prefabs_[path] = std::move(build);
}

GameObject* SceneManager::Instantiate(const std::string& path) {
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        log::Error("no prefab at " + path);
        return nullptr;
    }
    // "ui/Button" names the object "Button"; a path without a slash is used whole.
    auto slash = path.find_last_of('/');
    GameObject& object = CreateGameObject(slash == std::string::npos ? path : path.substr(slash + 1));
    object.prefab_ = path;
    it->second(object);
    return &object;
}

GameObject* SceneManager::Instantiate(const GameObject& original) {
    if (original.prefab_.empty()) {
        log::Error(original.name() + " was not made from a prefab and cannot be cloned");
        return nullptr;
    }
    return Instantiate(original.prefab_);
}

// Find and Alive ignore the object at once, but it stays in memory until the sweep, so a behaviour
// can destroy its own object and still return normally.
void SceneManager::Destroy(GameObject& object) { object.destroyed_ = true; }

GameObject* SceneManager::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name() == name) return o.get();
    return nullptr;
}

bool SceneManager::Alive(const GameObject* object) const {
    // Compares addresses without dereferencing `object`, so the pointer may belong to an object
    // already freed.
    return std::any_of(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object && !o->destroyed_; });
}

template <class F>
void SceneManager::ForEachBehaviour(F&& f) {
    // Objects created by a callback join from the next walk; indices survive growth.
    std::size_t objectCount = objects_.size();
    for (std::size_t i = 0; i < objectCount; ++i) {
        GameObject& o = *objects_[i];
        if (o.destroyed_ || !o.active_) continue;
        std::size_t count = o.behaviours_.size();
        for (std::size_t j = 0; j < count; ++j) f(o, *o.behaviours_[j]);
    }
}

void SceneManager::Tick() {
    ActivatePending();
    ticking_ = true;
    ForEachBehaviour([](GameObject& o, Behaviour& b) {
        if (b.started_ || !b.enabled) return;
        b.started_ = true;
        Guarded(o, "Start", [&] { b.Start(); });
    });
    ForEachBehaviour([](GameObject& o, Behaviour& b) {
        // A behaviour added during the Start walk can turn up here unstarted; it waits for the
        // next Tick.
        if (b.started_ && b.enabled) Guarded(o, "Update", [&] { b.Update(); });
    });
    // `enabled` is not checked: a disabled behaviour's routines go on, while those of an inactive
    // object stand still.
    ForEachBehaviour([](GameObject&, Behaviour& b) { b.routines_.Step(); });
    ticking_ = false;
    SweepDestroyed();
    // The exchange empties deferredLoad_ before the builder runs, so the next Tick does not load
    // the scene again.
    if (!deferredLoad_.empty()) ReplaceScene(std::exchange(deferredLoad_, {}));
}

double SceneManager::NextWake() const {
    if (loading_ || !deferredLoad_.empty()) return 0;
    double wake = std::numeric_limits<double>::infinity();
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->active_) continue;
        for (const auto& b : o->behaviours_) {
            if (!b->started_ && b->enabled) return 0;
            wake = std::min(wake, b->routines_.NextWake());
        }
    }
    return wake;
}

void SceneManager::ActivatePending() {
    if (!loading_) return;
    if (loading_->progress_ < 0.9f) {
        // The first Tick gives 1 * 0.9 / 9 = 0.1, the fourth about 0.4. Activation waits for a
        // later Tick than the one that reaches 0.9.
        loading_->progress_ = std::min(0.9f, static_cast<float>(++loadFrames_) * 0.9f / kLoadFrames);
        return;
    }
    if (!loading_->allowSceneActivation) return;
    // Moved out first, so a builder can start another background load without this one overwriting
    // or dropping it.
    auto op = std::move(loading_);
    ReplaceScene(op->scene_);
    op->progress_ = 1;
    op->done_ = true;
}

void SceneManager::ReplaceScene(const std::string& name) {
    for (auto& o : objects_)
        if (!o->persistent_) o->destroyed_ = true;
    // The old objects get OnDestroy before active_ changes, so activeScene() still gives the old
    // name there.
    SweepDestroyed();
    active_ = name;
    builders_.at(name)(*this);
}

void SceneManager::DestroyNow(GameObject& object) {
    for (auto& b : object.behaviours_) {
        b->routines_.StopAll();
        Guarded(object, "OnDestroy", [&] { b->OnDestroy(); });
    }
}

void SceneManager::SweepDestroyed() {
    // OnDestroy may destroy further objects: sweep until none is left marked.
    for (;;) {
        // Searched from the start each time, since OnDestroy can add or remove objects and so
        // invalidate an iterator.
        auto it = std::find_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; });
        if (it == objects_.end()) return;
        // Taken out of objects_ before OnDestroy runs, so a nested sweep cannot meet it again.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        objects_.erase(it);
        DestroyNow(*doomed);
    }
}

void SceneManager::BroadcastPause(bool paused) {
    ForEachBehaviour([&](GameObject& o, Behaviour& b) { Guarded(o, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void SceneManager::BroadcastFocus(bool focused) {
    ForEachBehaviour([&](GameObject& o, Behaviour& b) { Guarded(o, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void SceneManager::Shutdown() {
    // The walk skips inactive objects, so they get no OnApplicationQuit, but they do get OnDestroy
    // below, as do persistent ones.
    ForEachBehaviour([](GameObject& o, Behaviour& b) { Guarded(o, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    for (auto& o : objects_) o->destroyed_ = true;
    SweepDestroyed();
    loading_.reset();
}

}  // namespace engine
