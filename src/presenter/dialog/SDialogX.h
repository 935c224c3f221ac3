#pragma once
// The base of a concrete dialog class T: opening and asking through the registry by class.
#include <memory>
#include <utility>

#include "presenter/dialog/SDialogManager.h"

namespace Master {

template <class T>
class SDialogX : public SDialog {
public:
    template <class... A>
    static std::shared_ptr<T> OpenDialog(A&&... args) {
        return SDialogManager::instance().OpenDialog<T>(std::forward<A>(args)...);
    }
    static bool isShowing() { return SDialogManager::instance().HasDialog<T>(); }
};

}  // namespace Master
