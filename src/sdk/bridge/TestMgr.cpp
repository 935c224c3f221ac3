/*
 * Loads the test switches from the host at game start and reports the test mode back to it.
 */
#include "sdk/bridge/TestMgr.h"

#include "presenter/runtime/RunInstance.h"
#include "sdk/bridge/Mgr.h"

namespace Quarn {

TestMgr& TestMgr::Instance() {
    static Master::RunInstance<TestMgr> instance;
    return instance.Get();
}

void TestMgr::OnGameInit(Mgr& mgr) {
    _testConfig = mgr.GetString("TestConfig", "");
    // GetTest reads _testConfig, so the text must be stored first. The configuration can only turn
    // logging on; a switch already on stays on.
    if (!needLog_) needLog_ = GetTest<bool>(Mgr::LogSwitchKey, false) || GetTest<bool>("log", false);
    mgr.SetKeyVal("testMode", testMode_ ? "1" : "0");
}

}  // namespace Quarn
