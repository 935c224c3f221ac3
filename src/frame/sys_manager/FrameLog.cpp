/*
 * Passes lines to the engine log at Debug level, checking the switch on every call.
 */
#include "frame/sys_manager/FrameLog.h"

#include "engine/Log.h"
#include "presenter/util/Util.h"

namespace KXBASE {

void FrameLog(std::string_view line) {
    if (Master::Util::IsLog()) engine::log::Write(engine::log::Level::Debug, line);
}

}  // namespace KXBASE
