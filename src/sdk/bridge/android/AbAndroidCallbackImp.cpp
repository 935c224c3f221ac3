/*
 * Passes the host's A/B answers for one name on to the manager's listeners through the app's
 * dispatcher.
 */
#include "sdk/bridge/android/AbAndroidCallbackImp.h"

#include "engine/App.h"
#include "sdk/bridge/Mgr.h"

namespace Quarn {

void AbAndroidCallbackImp::OnAbSuccess(const std::string& abName, bool isCache) {
    _isCache = isCache;
    if (abName != _abName) return;
    // Copies the name, so the posted work does not need this object to be alive.
    engine::App::Current().dispatcher().Post(
        [name = _abName, isCache] { Mgr::Instance().PostAbListener(name, isCache); });
}

}  // namespace Quarn
