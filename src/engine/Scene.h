#pragma once
// Scenes, scene objects and behaviours with the lifecycle a game expects:
// Awake when added, Start before the first Update, Update every frame, routines after Update,
// OnApplicationPause/Focus/Quit from the app, OnDestroy when the object goes (at the end of the frame).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class SceneManager;

struct Transform {
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles;     // degrees
};

class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    int StartCoroutine(Routine routine) { return routines_.Start(std::move(routine)); }
    void StopCoroutine(int id) { routines_.Stop(id); }
    void StopAllCoroutines() { routines_.StopAll(); }
    RoutineRunner& routines() { return routines_; }

    bool enabled = true;

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner_ = nullptr;
    bool started_ = false;
    RoutineRunner routines_;
};

class GameObject {
public:
    GameObject(SceneManager& scenes, std::string name) : scenes_(scenes), name_(std::move(name)) {}
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    Transform transform;

    // Adds a behaviour and wakes it at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        Attach(std::move(behaviour));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    bool destroyed() const { return destroyed_; }
    // An inactive object's behaviours get no Start, Update or routine steps until it is active again.
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // The prefab the object was made from; empty for objects built by hand.
    const std::string& prefab() const { return prefab_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class SceneManager;
    void Attach(std::unique_ptr<Behaviour> behaviour);
    SceneManager& scenes_;
    std::string name_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool persistent_ = false;
    bool destroyed_ = false;
    bool active_ = true;
    std::string prefab_;
};

// A background scene load. Progress climbs to 0.9 and stops there until activation is allowed;
// activation then replaces the scene and progress becomes 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(SceneManager&)>;
    // Frames a background load takes to reach 0.9.
    static constexpr int kLoadFrames = 9;

    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }
    // Replaces the current scene (at the end of the frame when called from a behaviour).
    // False (and an error line) for an unknown name.
    bool LoadScene(const std::string& name);
    // nullptr (and an error line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }

    GameObject& CreateGameObject(const std::string& name);
    // Prefabs: builders of objects addressed by a resource path, cloned on demand.
    void RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build);
    // A new object made by the prefab at `path`, named after the path's last part; nullptr (and an
    // error line) when no prefab has that path.
    GameObject* Instantiate(const std::string& path);
    // A new object made by the same prefab as `original`; nullptr for hand-built objects.
    GameObject* Instantiate(const GameObject& original);
    // Keeps the object through scene loads.
    void DontDestroyOnLoad(GameObject& object) { object.persistent_ = true; }
    // The object and its behaviours go at the end of the frame (OnDestroy first).
    void Destroy(GameObject& object);
    GameObject* Find(const std::string& name) const;
    // Whether `object` still exists (not yet swept away after Destroy or a scene load).
    bool Alive(const GameObject* object) const;
    std::size_t objectCount() const { return objects_.size(); }

    // Driven by the app, once per frame.
    void Tick();
    // The earliest unscaled time the next Tick has work that waits for time: a routine due, or a
    // background load (0: the next frame; infinity: nothing waits). Updates are not counted.
    double NextWake() const;
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    // Quit: OnApplicationQuit to every behaviour, then every object is destroyed.
    void Shutdown();

private:
    template <class F> void ForEachBehaviour(F&& f);
    void ActivatePending();
    void ReplaceScene(const std::string& name);
    void DestroyNow(GameObject& object);
    void SweepDestroyed();

    std::map<std::string, Builder> builders_;
    std::map<std::string, std::function<void(GameObject&)>> prefabs_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::string active_;
    std::shared_ptr<AsyncOperation> loading_;
    int loadFrames_ = 0;
    bool ticking_ = false;
    std::string deferredLoad_;
};

}  // namespace engine
