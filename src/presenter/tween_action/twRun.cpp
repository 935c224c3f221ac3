// Running actions on targets and keeping their tweens in the registries.
#include <algorithm>

#include "engine/Scene.h"
#include "presenter/tween_action/TweenRegistry.h"
#include "presenter/tween_action/tw.h"
#include "ui/GObject.h"

namespace Master {
namespace {

struct Registries {
    TweenRegistry s_allTweenA;  // UI objects
    TweenRegistry s_allTweenB;  // transforms
    TweenRegistry s_allTweenX;  // UI objects, stepped by hand
    TweenRegistry s_allTweenY;  // transforms, stepped by hand
    std::vector<tween::TweenPtr> s_allTweenListX;  // every tween stepped by hand, in start order
};

// Never destroyed: UI objects that outlive static destruction still kill their tweens.
Registries& R() {
    static auto* registries = new Registries;
    return *registries;
}

// Stops a scene object's tweens when it is destroyed, so none outlives its transform.
class TweenTargetGuard : public engine::Behaviour {
public:
    void OnDestroy() override { tw::StopAllTween(&gameObject()); }
};

// Kills the registry's tweens of a UI object when it leaves the stage.
std::function<TweenRegistry::Unwatch()> WatchStage(ui::GObject* target, TweenRegistry& registry) {
    return [target, &registry] {
        int id = target->onRemovedFromStage.Add([target, &registry] { registry.KillAll(target); });
        return [target, id] { target->onRemovedFromStage.Remove(id); };
    };
}

std::function<TweenRegistry::Unwatch()> WatchDestroy(engine::GameObject* target) {
    return [target] {
        if (!target->GetComponent<TweenTargetGuard>()) target->AddComponent<TweenTargetGuard>();
        return TweenRegistry::Unwatch{};
    };
}

tween::TweenPtr Manual(const tween::TweenPtr& tween) {
    tween->SetManual(true);
    R().s_allTweenListX.push_back(tween);
    return tween;
}

}  // namespace

tween::TweenPtr tw::RunTween(ui::GObject* target, const ActionPtr& action) {
    if (!target || !action) return nullptr;
    auto tween = action->ApplyTween(*target);
    if (tween) R().s_allTweenA.Add(target, tween, WatchStage(target, R().s_allTweenA));
    return tween;
}

tween::TweenPtr tw::RunTween(engine::GameObject* target, const ActionPtr& action) {
    if (!target || !action) return nullptr;
    auto tween = action->ApplyTween(*target);
    if (tween) R().s_allTweenB.Add(&target->transform, tween, WatchDestroy(target));
    return tween;
}

tween::TweenPtr tw::RunTweenX(ui::GObject* target, const ActionPtr& action) {
    if (!target || !action) return nullptr;
    auto tween = action->ApplyTween(*target);
    if (tween) R().s_allTweenX.Add(target, Manual(tween), WatchStage(target, R().s_allTweenX));
    return tween;
}

tween::TweenPtr tw::RunTweenX(engine::GameObject* target, const ActionPtr& action) {
    if (!target || !action) return nullptr;
    auto tween = action->ApplyTween(*target);
    if (tween) R().s_allTweenY.Add(&target->transform, Manual(tween), WatchDestroy(target));
    return tween;
}

void tw::StopAllTween(ui::GObject* target) {
    R().s_allTweenA.KillAll(target);
    R().s_allTweenX.KillAll(target);
}

void tw::StopAllTween(engine::GameObject* target) {
    if (!target) return;
    R().s_allTweenB.KillAll(&target->transform);
    R().s_allTweenY.KillAll(&target->transform);
}

// By index over the live list: a step's callbacks may start or kill manual tweens. Killed ones
// are skipped and leave the list at the end.
void tw::UpdateTweenX(float dt) {
    auto& list = R().s_allTweenListX;
    for (std::size_t i = 0; i < list.size(); ++i) {
        tween::TweenPtr tween = list[i];
        if (!tween->IsActive()) continue;
        tween->Step(dt);
        if (tween->IsActive() && tween->IsComplete()) tween->Kill();
    }
    std::erase_if(list, [](const tween::TweenPtr& tween) { return !tween->IsActive(); });
}

void tw::ClearAllTween() {
    Registries& r = R();
    for (TweenRegistry* registry : {&r.s_allTweenA, &r.s_allTweenB, &r.s_allTweenX, &r.s_allTweenY}) registry->Clear();
    r.s_allTweenListX.clear();
}

}  // namespace Master
