/*
 * Loads one scene at a time in the background and reports to a SceneCallback. LoadSceneAsync finds
 * or creates a helper object that outlives scene changes, refuses while s_isSceneLoading is set,
 * and starts the Load coroutine on it. The callback's return values decide who activates the
 * scene.
 */
#include "app/startup/SceneHelper.h"

#include "engine/App.h"
#include "engine/Log.h"

namespace app {

void SimpleSceneCallbackImpl::OnSceneLoadFailed(const std::string& log) {
    engine::log::Error(std::string(SceneHelper::TAG) + "->" + log);
}

// False, given when there is no handler, makes Load hold the scene back until the end callback.
bool SimpleSceneCallbackImpl::OnSceneLoadStart(engine::AsyncOperation& operation) {
    if (!sceneLoadStart) return false;
    sceneLoadStart(operation);
    return true;
}

// True leaves activation to the handler; false lets Load do it.
bool SimpleSceneCallbackImpl::OnSceneLoadEnd(engine::AsyncOperation& operation) {
    if (!sceneLoadEnd) return false;
    sceneLoadEnd(operation);
    return true;
}

// Made with the first load of this run of the app; a run that ended mid-load leaves no flag behind.
SceneHelper& SceneHelper::Instance() {
    engine::SceneManager& scenes = engine::App::Current().scenes();
    if (engine::GameObject* found = scenes.Find(ObjectName))
        if (auto* helper = found->GetComponent<SceneHelper>()) return *helper;
    engine::GameObject& object = scenes.CreateGameObject(ObjectName);
    scenes.DontDestroyOnLoad(object);
    s_isSceneLoading = false;
    return object.AddComponent<SceneHelper>();
}

bool SceneHelper::LoadSceneAsync(const std::string& sceneName, const std::string& from,
                                 std::shared_ptr<SceneCallback> callback) {
    // Comes before the flag test, because making a new helper clears a flag left set by an earlier
    // run.
    SceneHelper& helper = Instance();
    if (s_isSceneLoading) {
        engine::log::Warning(std::string(TAG) + "->" + sceneName + " from " + from +
                             " -> isSceneLoading=true,CanNotLoadNow!!!");
        return false;
    }
    // The code below can then call it without a null test; with no handlers, Load activates the
    // scene itself.
    if (!callback) callback = std::make_shared<SimpleSceneCallbackImpl>(nullptr, nullptr);
    if (sceneName.empty()) {
        callback->OnSceneLoadFailed("Can not empty SceneName!!");
        return false;
    }
    helper.StartCoroutine(helper.Load(sceneName, std::move(callback)));
    return true;
}

// Parameters are taken by value because the coroutine can outlive the caller's arguments.
engine::Routine SceneHelper::Load(std::string sceneName, std::shared_ptr<SceneCallback> callback) {
    s_isSceneLoading = true;
    std::shared_ptr<engine::AsyncOperation> operation = engine::App::Current().scenes().LoadSceneAsync(sceneName);
    if (!operation) {
        callback->OnSceneLoadFailed("Can not AsyncScene " + sceneName);
        s_isSceneLoading = false;
        co_return;
    }
    operation->allowSceneActivation = callback->OnSceneLoadStart(*operation);
    while (operation->progress() <= 0.8f) co_await engine::NextFrame{};
    // Reached once progress is above 0.8, not at full load.
    if (!callback->OnSceneLoadEnd(*operation)) operation->allowSceneActivation = true;
    s_isSceneLoading = false;
}

}  // namespace app
