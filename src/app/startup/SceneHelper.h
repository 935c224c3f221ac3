#pragma once
// A guarded background scene loader on its own object that survives scene changes: one load at a
// time, and the caller's callback decides when the loaded scene may replace the current one.
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace app {

class SceneCallback {
public:
    virtual ~SceneCallback() = default;
    virtual void OnSceneLoadFailed(const std::string& log) = 0;
    // True: the callback has taken charge of the activation.
    virtual bool OnSceneLoadStart(engine::AsyncOperation& operation) = 0;
    virtual bool OnSceneLoadEnd(engine::AsyncOperation& operation) = 0;
};

class SimpleSceneCallbackImpl final : public SceneCallback {
public:
    using Step = std::function<void(engine::AsyncOperation&)>;
    SimpleSceneCallbackImpl(Step start, Step end) : sceneLoadStart(std::move(start)), sceneLoadEnd(std::move(end)) {}

    void OnSceneLoadFailed(const std::string& log) override;
    bool OnSceneLoadStart(engine::AsyncOperation& operation) override;
    bool OnSceneLoadEnd(engine::AsyncOperation& operation) override;

    Step sceneLoadStart;
    Step sceneLoadEnd;
};

class SceneHelper final : public engine::Behaviour {
public:
    static constexpr const char* TAG = "SceneHelper";
    static constexpr const char* ObjectName = "[SceneHelper]";

    // False, starting nothing, while a load is running or for an empty name.
    static bool LoadSceneAsync(const std::string& sceneName, const std::string& from,
                               std::shared_ptr<SceneCallback> callback);
    static bool isSceneLoading() { return s_isSceneLoading; }

private:
    static SceneHelper& Instance();
    engine::Routine Load(std::string sceneName, std::shared_ptr<SceneCallback> callback);

    static inline bool s_isSceneLoading = false;
};

}  // namespace app
