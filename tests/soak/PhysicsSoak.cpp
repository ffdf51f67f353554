// A million bounces over full random boards: nothing inside, nothing outside, speed kept.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace physics_test;

TEST(PhysicsSoak, AMillionBouncesKeepEveryBallOutOfShapesAndInsideTheWalls) {
    engine::SetLogEnabled(false);
    long bounces = 0;
    double worst = 0;
    for (std::uint64_t seed = 1; bounces < 1000000; ++seed) {
        const SoakResult r = RunBounceSoak(seed, 100000, 150);
        bounces += r.bounces;
        EXPECT_EQ(r.insideFailures, 0) << "seed " << seed << " worst depth " << r.worstDepth;
        EXPECT_EQ(r.pushOuts, 0) << "seed " << seed;
        EXPECT_EQ(r.capped, 0) << "seed " << seed;
        EXPECT_EQ(r.outsideFailures, 0) << "seed " << seed;
        worst = std::max(worst, r.worstDepth);
        EXPECT_EQ(r.speedFailures, 0) << "seed " << seed << " worst speed error " << r.worstSpeedError;
    }
    RecordProperty("bounces", std::to_string(bounces));
    RecordProperty("worst_depth", (::testing::Message() << worst).GetString());
}
