/*
 * Hands out pooled objects before creating new ones, with separate lists for UI and engine
 * objects. Fetching removes an object from its list and shows or activates it; recycling hides or
 * deactivates it and appends it, so the longest-waiting one is reused first.
 */
#include "frame/pool_sys/IPool.h"

#include <algorithm>

#include "engine/App.h"
#include "ui/UIPackage.h"

namespace KXBASE {

ui::GObjectPtr IPool::GetFGobj(const std::string& url) {
    // Any pooled object will do and `url` is then ignored, so a pool used this way should hold one
    // kind of object.
    if (!m_GPools.empty()) return Take(m_GPools.begin());
    return Create(url);
}

ui::GObjectPtr IPool::GetAppointFObj(const std::string& name) {
    auto it = std::find_if(m_GPools.begin(), m_GPools.end(), [&](const ui::GObjectPtr& o) { return o->name() == name; });
    if (it != m_GPools.end()) return Take(it);
    return Create(name);
}

// The object must not be null or already pooled: a second entry would hand the same object to two
// users.
void IPool::RecycleGObj(const ui::GObjectPtr& obj) {
    obj->SetVisible(false);
    m_GPools.push_back(obj);
}

ui::GObjectPtr IPool::Take(std::vector<ui::GObjectPtr>::iterator it) {
    // Copied before the erase, which invalidates the iterator and drops the pool's reference.
    ui::GObjectPtr obj = *it;
    m_GPools.erase(it);
    obj->SetVisible(true);
    return obj;
}

ui::GObjectPtr IPool::Create(const std::string& url) {
    ui::GObjectPtr obj = ui::UIPackage::CreateObjectFromURL(url);
    if (!obj) return nullptr;
    obj->SetName(url);
    obj->SetVisible(true);
    return obj;
}

engine::GameObject* IPool::GetObj(const std::string& path) {
    ForgetDestroyed();
    if (!m_Pools.empty()) return Activate(m_Pools.begin());
    return engine::App::Current().scenes().Instantiate(path);
}

engine::GameObject* IPool::GetAppointObj(const std::string& name) {
    // This must precede the search, which reads the name of each pooled object through its raw
    // pointer.
    ForgetDestroyed();
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(), [&](engine::GameObject* o) { return o->name() == name; });
    if (it != m_Pools.end()) return Activate(it);
    engine::GameObject* obj = engine::App::Current().scenes().Instantiate("Game/" + name);
    // Named without the "Game/" prefix, so that the search above finds it after recycling.
    if (obj) obj->SetName(name);
    return obj;
}

void IPool::RecycleObj(engine::GameObject& obj) {
    obj.transform.localPosition = {0, 6, 0};
    obj.SetActive(false);
    m_Pools.push_back(&obj);
}

engine::GameObject* IPool::Activate(std::vector<engine::GameObject*>::iterator it) {
    engine::GameObject* obj = *it;
    m_Pools.erase(it);
    obj->SetActive(true);
    return obj;
}

// A scene load destroys pooled objects too; they must never be handed out again.
void IPool::ForgetDestroyed() {
    auto& scenes = engine::App::Current().scenes();
    std::erase_if(m_Pools, [&](engine::GameObject* o) { return !scenes.Alive(o); });
}

}  // namespace KXBASE
