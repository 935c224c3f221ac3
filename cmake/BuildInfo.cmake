# Writes the version and the commit of the source tree into OUTPUT (a script run at every build),
# rewriting it only when they change. A tree that is not a checkout of its own says "unknown".
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --show-toplevel
  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
set(commit unknown)
if(NOT failed)
  file(REAL_PATH "${SOURCE_DIR}" source)
  file(REAL_PATH "${top}" top)
  if(top STREQUAL source)
    execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "app/BuildInfo.h"

namespace app {

BuildInfo ThisBuild() { return {"@VERSION@", "@commit@"}; }

}  // namespace app
]])
