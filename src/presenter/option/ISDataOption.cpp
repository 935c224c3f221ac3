/*
 * Marks a record dirty, due at once if its timer is preset to the interval, or has SDataManager
 * write it immediately.
 */
#include "presenter/option/ISDataOption.h"

#include "presenter/option/SDataManager.h"

namespace Master {

void ISDataOption::SetDirty(bool saveOnUpdate) {
    isDirty = true;
    if (saveOnUpdate) savePassTime = saveInterval;
}

void ISDataOption::SaveNow() { SDataManager::SaveDataNow(*this); }

}  // namespace Master
