/*
 * Feeds mouse events straight into an input hub and logs which callbacks run. Callbacks add up per
 * event and run in the order they were set, and one switch gates all three events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTest.h"
#include "frame/sys_manager/InputSys.h"

namespace {

using InputSysTest = frame_test::FrameTest;

TEST_F(InputSysTest, CallbacksRunOnlyWhileDetectionIsOn) {
    KXBASE::InputSys input;
    std::vector<std::string> calls;
    engine::Transform target;
    target.localPosition = {4, 5, 0};
    input.OnMouseDown([&](engine::Transform& t) { calls.push_back("down" + std::to_string(int(t.localPosition.x))); });
    // Callbacks may also take no argument; this one joins the first "down" callback and does not
    // replace it.
    input.OnMouseDown([&] { calls.push_back("down()"); });
    input.OnMouseUp([&](engine::Transform&) { calls.push_back("up"); });
    input.OnMouseDrag([&](engine::Transform&) { calls.push_back("drag"); });
    input.OnMouseDrag([&](engine::Transform&) { calls.push_back("drag2"); });

    input._OnMouseDown(target);
    input._OnMouseDrag(target);
    input._OnMouseUp(target);
    input.Close();
    // These three events arrive while detection is off and are dropped, not queued: after Open
    // only the new "up" is logged.
    input._OnMouseDown(target);
    input._OnMouseDrag(target);
    input._OnMouseUp(target);
    input.Open();
    input._OnMouseUp(target);
    EXPECT_EQ(calls, (std::vector<std::string>{"down4", "down()", "drag", "drag2", "up", "up"}));
    EXPECT_EQ(Count("关闭检测！！！！"), 1);
    EXPECT_EQ(Count("开启检测！！！！"), 1);
}

TEST_F(InputSysTest, NothingSetIsNothingCalled) {
    KXBASE::InputSys input;
    engine::Transform target;
    input._OnMouseDown(target);
    input._OnMouseUp(target);
    input._OnMouseDrag(target);
    // Detection starts switched on, so the three calls above really reached the empty callbacks
    // and were not stopped by the switch.
    EXPECT_TRUE(input.m_Detection);
}

}  // namespace
