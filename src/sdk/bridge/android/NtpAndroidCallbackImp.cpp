/*
 * Posts the registered action to the app's dispatcher at each host report.
 */
#include "sdk/bridge/android/NtpAndroidCallbackImp.h"

#include "engine/App.h"

namespace Quarn {

void NtpAndroidCallbackImp::OnNtpGet() { engine::App::Current().dispatcher().Post(_action); }

}  // namespace Quarn
