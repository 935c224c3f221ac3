// The simulator's progress bar says how long the run has taken and about how long is left.
#include <gtest/gtest.h>

#include "ops/sim/ProgressLine.h"

namespace {

TEST(ProgressLine, ShowsTheTimeSoFarAndAnEstimateOfTheRest) {
    const struct {
        int64_t done, total;
        double elapsed;
        const char* line;
    } cases[] = {
        {0, 1000, 0.4, "[........................................] 0/1000 players, 0 s, time left not known yet"},
        {250, 1000, 3, "[##########..............................] 250/1000 players, 3 s, about 9 s left"},
        {1, 3, 40, "[#############...........................] 1/3 players, 40 s, about 1:20 left"},
        {10, 1000, 40, "[........................................] 10/1000 players, 40 s, about 1:06:00 left"},
        {1000, 1000, 12.6, "[########################################] 1000/1000 players, 13 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(ops::ProgressLine(c.done, c.total, c.elapsed), c.line);
}

}  // namespace
