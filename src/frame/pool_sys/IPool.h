#pragma once
// Free lists of reusable objects: UI objects (hidden while pooled, they stay in their parent) and
// engine objects (inactive while pooled). Objects a pool creates are named after where they came
// from, so a fetch by name finds them again.
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "ui/GObject.h"

namespace KXBASE {

class IPool {
public:
    virtual ~IPool() = default;

    // The first pooled object, or a new one from `url` (nullptr when the URL names nothing).
    ui::GObjectPtr GetFGobj(const std::string& url);
    // The first pooled object named `name`, or a new one from the URL `name`.
    ui::GObjectPtr GetAppointFObj(const std::string& name);
    void RecycleGObj(const ui::GObjectPtr& obj);

    // The first pooled engine object, or a clone of the prefab at `path` (nullptr when none).
    engine::GameObject* GetObj(const std::string& path);
    // The first pooled engine object named `name`, or a clone of the prefab "Game/" + `name`.
    engine::GameObject* GetAppointObj(const std::string& name);
    void RecycleObj(engine::GameObject& obj);

private:
    ui::GObjectPtr Take(std::vector<ui::GObjectPtr>::iterator it);
    static ui::GObjectPtr Create(const std::string& url);

    engine::GameObject* Activate(std::vector<engine::GameObject*>::iterator it);
    void ForgetDestroyed();

    std::vector<engine::GameObject*> m_Pools;
    std::vector<ui::GObjectPtr> m_GPools;
};

}  // namespace KXBASE
