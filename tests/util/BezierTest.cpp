#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "util/BezierControl.h"
#include "util/Move.h"

using engine::Vec3;
using Util::BezierControl;

TEST(BezierControl, DeCasteljauPointsMatchTheBernsteinForm) {
    const BezierControl quad({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(quad.Evaluate(0.5f), (Vec3{1, 1, 0}));
    // B(0.25) = 0.5625*P0 + 0.375*P1 + 0.0625*P2.
    const Vec3 q = quad.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(q.x, 0.5f);
    EXPECT_FLOAT_EQ(q.y, 0.75f);
    const BezierControl cubic({{0, 0, 0}, {0, 3, 1}, {3, 3, 2}, {3, 0, 3}});
    // Weights 1/8, 3/8, 3/8, 1/8 at t = 0.5.
    const Vec3 c = cubic.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(c.x, 1.5f);
    EXPECT_FLOAT_EQ(c.y, 2.25f);
    EXPECT_FLOAT_EQ(c.z, 1.5f);
    // Evaluating again after other points reuses the working rows without drift.
    (void)cubic.Evaluate(0.9f);
    EXPECT_EQ(cubic.Evaluate(0.5f), c);
    EXPECT_EQ(cubic.First(), (Vec3{0, 0, 0}));
    EXPECT_EQ(cubic.Last(), (Vec3{3, 0, 3}));
    EXPECT_EQ(BezierControl({{4, 5, 6}}).Evaluate(0.3f), (Vec3{4, 5, 6}));
    EXPECT_EQ(BezierControl().Evaluate(0.3f), (Vec3{}));
}

TEST(BezierControl, DistanceIsTheSumOfTwentyChords) {
    EXPECT_NEAR(Util::Move::GetBezierDistance(BezierControl({{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}})), 3.0f, 1e-5f);
    // The parabola y = x - x^2/2 over [0, 2] (control 0,0 1,1 2,0) is about 2.2956 long;
    // 20 chords fall a little short of it.
    const float len = Util::Move::GetBezierDistance(BezierControl({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    EXPECT_LT(len, 2.2956f);
    EXPECT_GT(len, 2.29f);
    EXPECT_EQ(Util::Move::GetBezierDistance(BezierControl()), 0.0f);
}

TEST(BezierControl, RandomControlPointsKeepTheirShapes) {
    engine::Random::Game().Seed(7);
    const Vec3 from{1, 2, 0.5f};
    const Vec3 to{4, 8, 3};
    int tookToX = 0;
    int sideA = 0;
    for (int i = 0; i < 200; ++i) {
        const BezierControl s = Util::Move::GetRandomBezierPosSmall(from, to);
        ASSERT_EQ(s.Count(), 3u);
        EXPECT_EQ(s.First(), from);
        EXPECT_EQ(s.Last(), to);
        const Vec3 m = s.ControlPoint(1);
        EXPECT_TRUE(m.x == from.x || m.x == to.x);
        tookToX += m.x == to.x;
        EXPECT_GE(m.y, 2.0f + 6.0f * 0.33f - 1e-5f);
        EXPECT_LT(m.y, 2.0f + 6.0f * 0.66f + 1e-5f);
        EXPECT_EQ(m.z, from.z);

        // One unit behind the start and two to one side: sqrt(5) from the start.
        const Vec3 mm = Util::Move::GetRandomBezierPosMissile(from, to).ControlPoint(1);
        EXPECT_NEAR(engine::Distance(from.XY(), mm.XY()), std::sqrt(5.0f), 1e-4f);
        const engine::Vec2 forward = (to - from).XY().Normalized();
        EXPECT_NEAR(engine::Dot((mm - from).XY(), forward), -1.0f, 1e-4f);
        sideA += engine::Cross(forward, (mm - from).XY()) > 0.0f;

        // Half the distance off the line, between a third and two thirds along it.
        const BezierControl g = Util::Move::GetRandomBezierPos(from, to);
        const float d = (to - from).Length();
        const engine::Vec2 off = (g.ControlPoint(1) - from).XY();
        const float along = engine::Dot(off, forward);
        EXPECT_GE(along, d / 3.0f - 1e-4f);
        EXPECT_LT(along, 2.0f * d / 3.0f + 1e-4f);
        EXPECT_NEAR(std::abs(engine::Cross(forward, off)), d / 2.0f, 1e-4f);
        EXPECT_EQ(g.ControlPoint(1).z, from.z);
    }
    // Both choices actually happen.
    EXPECT_GT(tookToX, 60);
    EXPECT_LT(tookToX, 140);
    EXPECT_GT(sideA, 60);
    EXPECT_LT(sideA, 140);
}
