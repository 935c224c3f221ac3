/*
 * Links the log templates to the engine log, asking TestMgr afresh for each line whether to write.
 */
#include "sdk/bridge/SdkLog.h"

#include "engine/Log.h"
#include "sdk/bridge/TestMgr.h"

namespace Quarn {

bool SdkLog::Enabled() { return TestMgr::Instance().NeedLog(); }

void SdkLog::Write(bool error, const std::string& line) {
    engine::log::Write(error ? engine::log::Level::Error : engine::log::Level::Debug, line);
}

}  // namespace Quarn
