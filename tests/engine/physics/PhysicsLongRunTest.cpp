// A short version of the soak in tests/soak (same check), and replays that must match bit for bit.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace physics_test;

TEST(PhysicsLongRun, TwentyThousandBouncesStayInsideTheRulesOfTheBoard) {
    engine::SetLogEnabled(false);
    const SoakResult r = RunBounceSoak(7, 20000, 40);
    EXPECT_GE(r.bounces, 20000);
    EXPECT_EQ(r.insideFailures, 0) << "worst depth " << r.worstDepth;
    EXPECT_EQ(r.pushOuts, 0);
    EXPECT_EQ(r.capped, 0);
    EXPECT_EQ(r.outsideFailures, 0);
    EXPECT_EQ(r.speedFailures, 0) << "worst speed error " << r.worstSpeedError;
}

TEST(PhysicsLongRun, SameBodiesAndStepsReplayBitForBit) {
    engine::SetLogEnabled(false);
    const SoakResult a = RunBounceSoak(99, 3000, 30);
    const SoakResult b = RunBounceSoak(99, 3000, 30);
    const SoakResult other = RunBounceSoak(100, 3000, 30);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_NE(a.hash, other.hash);  // the hash does see the state
}
