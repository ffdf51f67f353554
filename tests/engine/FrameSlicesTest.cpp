// A window frame steps the clock's time in slices, except while a replay plays or is recorded:
// then every window frame is one headless frame, however long the window took.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/app/FrameSlices.h"
#include "engine/app/Time.h"

using engine::FrameSlices;
using engine::FrameSlicing;

TEST(FrameSlices, TheClocksTimeIsSteppedInSlicesTheCatchUpKeepsUpWith) {
    const struct {
        float dtSec;
        std::size_t slices;
        float totalSec;
    } cases[] = {
        {1.0f / 60.0f, 1, 1.0f / 60.0f},
        {0.1f, 2, 0.1f},
        {10.0f, 5, engine::Time::kMaxFrameSec},  // a long stall is cut to the longest frame
        {0.0f, 1, 0.0f},
        {-1.0f, 1, 0.0f},
    };
    for (const auto& c : cases) {
        const auto slices = FrameSlices(c.dtSec, {});
        EXPECT_EQ(slices.size(), c.slices) << c.dtSec;
        EXPECT_NEAR(std::accumulate(slices.begin(), slices.end(), 0.0f), c.totalSec, 1e-6f) << c.dtSec;
        for (float s : slices) EXPECT_LE(s, FrameSlicing{}.maxSliceSec + 1e-7f) << c.dtSec;
    }
}

TEST(FrameSlices, WhileAReplayRunsEveryWindowFrameIsOneHeadlessFrame) {
    FrameSlicing lockstep;
    lockstep.lockstepSec = 1.0f / 60.0f;
    for (float dtSec : {0.0f, 1.0f / 240.0f, 1.0f / 60.0f, 1.0f / 20.0f, 0.3f, 5.0f}) {
        const auto slices = FrameSlices(dtSec, lockstep);
        ASSERT_EQ(slices.size(), 1u) << dtSec;
        EXPECT_EQ(slices[0], 1.0f / 60.0f) << dtSec;
    }
}
