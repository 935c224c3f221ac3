#pragma once
// How the factories hand a new tween to the package.
#include <memory>
#include <utility>

#include "tween/Tween.h"

namespace tween {

// The package steps the tween and keeps it alive until it is killed.
void Adopt(const TweenPtr& tween);

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Adopt(tween);
    return tween;
}

}  // namespace tween
