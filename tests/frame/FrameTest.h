#pragma once
// A headless app with the game's debug lines captured, and the frame's registry emptied after
// every test (as it is when the process ends).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "frame/sys_manager/SysManager.h"
#include "presenter/util/Util.h"
#include "support/TestApp.h"

namespace frame_test {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Master::Util::SetIsLog(true);
        engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        app.reset();
        KXBASE::SysManager::Clear();
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
    }
    testing_support::TestApp& App() {
        if (!app) app = std::make_unique<testing_support::TestApp>();
        return *app;
    }
    long Count(std::string_view line) const { return std::count(lines.begin(), lines.end(), line); }

    std::vector<std::string> lines;
    std::unique_ptr<testing_support::TestApp> app;
};

}  // namespace frame_test
