#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "util/EasingCurve.h"
#include "util/MotionFixture.h"
#include "util/Move.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace Move = Util::Move;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

class MoveTest : public MotionFixture {};

TEST_F(MoveTest, MoveBySpeedLastsDistanceOverSpeedAndEndsExactlyAtTo) {
    struct Case {
        const char* name;
        bool unscaled;
        float timeScale;
    };
    // Scaled at normal speed, unscaled at time scale 0: both take 0.5 s of their own clock.
    for (const Case c : {Case{"scaled", false, 1.0f}, Case{"unscaled while paused", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        SetTimeScale(c.timeScale);
        Node* n = MakeNode();
        int done = 0;
        const Vec3 from{1, 1, 0};
        const Vec3 to{4, 5, 0};  // 5 units
        Run(Move::MoveBySpeed(n, from, to, true, c.unscaled, 10.0f, EASING_TYPE::easeInQuad, [&] { ++done; }));
        EXPECT_EQ(n->Position(), from);
        Step(4);
        ExpectNear(n->Position(), Util::EasingCurve::GetValue(from, to, 0.5f, EASING_TYPE::easeInQuad));
        Step(3);
        EXPECT_EQ(done, 0);
        Step(1);  // 8 frames of 1/16 s
        EXPECT_EQ(done, 1);
        EXPECT_EQ(n->Position(), to);
        Step(3);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(MoveTest, ScaledMovesFreezeAtTimeScaleZero) {
    SetTimeScale(0.0f);
    Node* a = MakeNode();
    Node* b = MakeNode();
    bool aDone = false;
    bool bDone = false;
    Run(Move::MoveBySpeed(a, {0, 0, 0}, {2, 0, 0}, false, false, 4.0f, EASING_TYPE::linear, [&] { aDone = true; }));
    Run(Move::MoveByTime(b, {0, 0, 0}, {2, 0, 0}, false, 0.5f, EASING_TYPE::linear, [&] { bDone = true; }));
    Step(40);
    EXPECT_FALSE(aDone);
    EXPECT_FALSE(bDone);
    EXPECT_EQ(a->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(b->LocalPosition(), (Vec3{0, 0, 0}));
    SetTimeScale(1.0f);
    Step(9);
    EXPECT_TRUE(aDone);
    EXPECT_TRUE(bDone);
}

TEST_F(MoveTest, ZeroDistanceOrZeroTimeCompletesOnTheSecondStepEvenWhilePaused) {
    SetTimeScale(0.0f);  // a zero frame time must not turn 0/0 into a stuck NaN progress
    Node* n = MakeNode();
    Node* m = MakeNode();
    int done = 0;
    Run(Move::MoveBySpeed(n, {3, 3, 0}, {3, 3, 0}, true, false, 5.0f, EASING_TYPE::linear, [&] { ++done; }));
    Run(Move::MoveByTime(m, {0, 0, 0}, {1, 1, 0}, true, 0.0f, EASING_TYPE::linear, [&] { ++done; }));
    EXPECT_EQ(done, 0);
    Step(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(n->Position(), (Vec3{3, 3, 0}));
    EXPECT_EQ(m->Position(), (Vec3{1, 1, 0}));
}

TEST_F(MoveTest, MoveBySpeedDelayWaitsOnTheChosenClock) {
    Node* n = MakeNode();
    bool done = false;
    // 0.25 s delay on real time, then 2 units at 8 units/s = 0.25 s, with the game paused.
    SetTimeScale(0.0f);
    Run(Move::MoveBySpeed(n, {1, 0, 0}, {3, 0, 0}, true, true, 0.25f, 8.0f, EASING_TYPE::linear, [&] { done = true; }));
    Step(3);
    EXPECT_EQ(n->Position(), (Vec3{}));  // not placed before the delay ends
    Step(1);
    EXPECT_EQ(n->Position(), (Vec3{1, 0, 0}));
    Step(2);
    ExpectNear(n->Position(), {2, 0, 0});
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(n->Position(), (Vec3{3, 0, 0}));
}

TEST_F(MoveTest, MoveByTimeAdvancesAtOnceAndCompletesTheFrameAfterReachingTheEnd) {
    Step(1);  // the starting frame's time counts towards the first advance
    Node* n = MakeNode();
    int done = 0;
    Run(Move::MoveByTime(n, {0, 0, 0}, {8, 0, 0}, true, 0.5f, EASING_TYPE::linear, [&] { ++done; }));
    ExpectNear(n->Position(), {1, 0, 0});
    Step(6);
    ExpectNear(n->Position(), {7, 0, 0});
    Step(1);
    ExpectNear(n->Position(), {8, 0, 0});
    EXPECT_EQ(done, 0);
    Step(1);
    EXPECT_EQ(done, 1);
}

TEST_F(MoveTest, MoveByTimeEndsWithCompletionWhenItsTargetIsDestroyed) {
    Node* n = MakeNode();
    int done = 0;
    auto h = Run(Move::MoveByTime(n, {0, 0, 0}, {8, 0, 0}, true, 1.0f, EASING_TYPE::linear, [&] { ++done; }));
    Step(2);
    n->Destroy();
    Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.IsRunning());
    Step(20);
    EXPECT_EQ(done, 1);
}

TEST_F(MoveTest, MoveByTimeDelayIsAlwaysScaled) {
    SetTimeScale(0.0f);
    Node* n = MakeNode();
    bool done = false;
    Run(Move::MoveByTime(
        n, {0, 0, 0}, {1, 0, 0}, true, 0.25f, 0.25f, EASING_TYPE::linear, [&] { done = true; }, true));
    Step(30);
    EXPECT_FALSE(done);  // the delay waits for game time even though the move runs on real time
    SetTimeScale(1.0f);
    Step(4);  // delay over; first advance at once
    ExpectNear(n->Position(), {0.25f, 0, 0});
    SetTimeScale(0.0f);
    Step(4);  // the move itself is unscaled
    EXPECT_TRUE(done);
}

TEST_F(MoveTest, CurveOverloadsClampOnlyInTheSpeedMember) {
    // Overshoots to 1.5 at the middle, back to 1 at the end.
    const Util::AnimationCurve over({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    Node* bySpeed = MakeNode();
    Node* byTime = MakeNode();
    int done = 0;
    Run(Move::MoveBySpeed(bySpeed, {0, 0, 0}, {2, 0, 0}, true, 4.0f, over, [&] { ++done; }));
    Run(Move::MoveByTime(byTime, {0, 0, 0}, {2, 0, 0}, true, 0.5f, over, [&] { ++done; }));
    Step(4);  // p = 0.5
    ExpectNear(bySpeed->Position(), {2, 0, 0});
    ExpectNear(byTime->Position(), {3, 0, 0});
    Step(4);
    EXPECT_EQ(done, 0);
    Step(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(byTime->Position(), (Vec3{2, 0, 0}));
}

TEST_F(MoveTest, StoppedMoveStaysWhereItIsAndNeverCompletes) {
    Node* n = MakeNode();
    bool done = false;
    auto h =
        Run(Move::MoveBySpeed(n, {0, 0, 0}, {4, 0, 0}, true, false, 4.0f, EASING_TYPE::linear, [&] { done = true; }));
    Step(4);
    const Vec3 at = n->Position();
    ExpectNear(at, {1, 0, 0});
    h.Stop();
    Step(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(n->Position(), at);
}

TEST_F(MoveTest, LocalMovesPlaceTheLocalPosition) {
    Node* parent = MakeNode("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    Node* child = parent->CreateChild("child");
    Run(Move::MoveBySpeed(child, {0, 0, 0}, {1, 0, 0}, false, false, 16.0f, EASING_TYPE::linear));
    Step(1);
    EXPECT_EQ(child->LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(child->Position(), (Vec3{12, 0, 0}));
}

TEST_F(MoveTest, ParabolaTopsAfterArriveTimeAndReturnsToItsHeightAfterTwice) {
    Node* n = MakeNode();
    n->SetLocalPosition({2, 3, 4});
    bool done = false;
    Run(Move::MoveParabolaTopPoint(n, {1, 2, 0}, 0.5f, false, [&] { done = true; }));
    Step(8);
    ExpectNear(n->LocalPosition(), {3, 5, 0});
    Step(8);
    ExpectNear(n->LocalPosition(), {4, 3, 0});
    EXPECT_FALSE(done);
    // It keeps falling until it is below the screen.
    EXPECT_TRUE(engine::HeadlessRunner::RunUntil([&] { return done; }, 400, kDt));
    EXPECT_LE(n->Position().y, -10.0f);
}

TEST_F(MoveTest, HomingWithinOneStepSnapsToTheGoalAndCompletesInThatFrame) {
    Step(1);  // a 1/16 s frame: reach 10 * 1/16 = 0.625
    Node* n = MakeNode();
    n->SetPosition({0, 0, 5});
    int done = 0;
    std::vector<Vec2> headings;
    Run(Move::MoveCurveToMovingTarget(
        n, Vec3{0.3f, 0.4f, -2}, Vec2{0, 1}, 1.0f, 10.0f, [&](Vec2 d) { headings.push_back(d); }, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(n->Position(), (Vec3{0.3f, 0.4f, 5}));  // the goal's x and y, its own z
    EXPECT_TRUE(headings.empty());
}

TEST_F(MoveTest, HomingLeavesAlongItsStartDirectionAndBendsOntoAMovingGoal) {
    Step(1);
    Node* n = MakeNode();
    Node* goal = MakeNode("goal");
    goal->SetPosition({3, 0, 0});
    bool done = false;
    std::vector<Vec2> headings;
    Run(Move::MoveCurveToMovingTarget(
        n, engine::NodeRef(goal), Vec2{0, 1}, 2.0f, 4.0f, [&](Vec2 d) { headings.push_back(d); },
        [&] { done = true; }));
    // w = 2 * 1/16: heading = unit((0,1) + ((3,0) - (0,1)) * 0.125) = unit(0.375, 0.875).
    ASSERT_EQ(headings.size(), 1u);
    const Vec2 first = Vec2{0.375f, 0.875f}.Normalized();
    EXPECT_NEAR(headings[0].x, first.x, 1e-5f);
    EXPECT_NEAR(headings[0].y, first.y, 1e-5f);
    ExpectNear(n->Position(), Vec3{first.x, first.y, 0} * 0.25f);
    for (int i = 0; i < 200 && !done; ++i) {
        goal->SetPosition(goal->Position() + Vec3{0, 0.01f, 0});
        Step(1);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(n->Position().x, goal->Position().x);
    EXPECT_EQ(n->Position().y, goal->Position().y);
}

TEST_F(MoveTest, HomingOnADestroyedGoalFliesToWhereItWas) {
    Step(1);
    Node* n = MakeNode();
    Node* goal = MakeNode("goal");
    goal->SetPosition({2, 2, 0});
    bool done = false;
    Run(Move::MoveCurveToMovingTarget(n, engine::NodeRef(goal), Vec2{1, 0}, 4.0f, 5.0f, {}, [&] { done = true; }));
    Step(2);
    goal->Destroy();
    EXPECT_TRUE(engine::HeadlessRunner::RunUntil([&] { return done; }, 200, kDt));
    EXPECT_EQ(n->Position(), (Vec3{2, 2, 0}));
}

TEST_F(MoveTest, BezierMoveByTimeFollowsTheCurveAndEndsOnItsLastPoint) {
    Node* n = MakeNode();
    bool done = false;
    Run(Move::BezierMoveByTime(n, Util::BezierControl({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}), true, 0.5f,
                               [&] { done = true; }));
    EXPECT_EQ(n->Position(), (Vec3{0, 0, 0}));
    Step(4);
    ExpectNear(n->Position(), {1, 1, 0});
    Step(4);
    ExpectNear(n->Position(), {2, 0, 0});
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(n->Position(), (Vec3{2, 0, 0}));
}

TEST_F(MoveTest, BezierMoveBySpeedTakesCurveLengthOverSpeed) {
    struct Case {
        const char* name;
        EASING_TYPE easing;
        Vec3 atHalf;  // position after 0.25 s of 0.5 s
    };
    // A straight 2-unit curve at 4 units/s; the eased member evaluates at ease(t).
    const Case cases[] = {{"plain", EASING_TYPE::linear, {1, 0, 0}},
                          {"easeInQuad", EASING_TYPE::easeInQuad, {0.5f, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = MakeNode();
        bool done = false;
        Util::BezierControl line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        if (c.easing == EASING_TYPE::linear) {
            Run(Move::BezierMoveBySpeed(n, line, false, true, 4.0f, [&] { done = true; }));
        } else {
            Run(Move::BezierMoveBySpeed(n, line, true, 4.0f, c.easing, [&] { done = true; }));
        }
        Step(4);
        ExpectNear(n->Position(), c.atHalf, 1e-4f);
        Step(4);
        EXPECT_FALSE(done);
        Step(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(n->Position(), (Vec3{2, 0, 0}));
    }
}

TEST_F(MoveTest, BezierCallbacksReportPointsAndCappedProgress) {
    std::vector<Vec3> points;
    std::vector<float> progress;
    bool done = false;
    Run(Move::BezierMoveBySpeed(
        Util::BezierControl({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}), 8.0f, [&](Vec3 p) { points.push_back(p); },
        [&] { done = true; }));
    Node* n = MakeNode();
    Run(Move::BezierMoveBySpeed(n, Util::BezierControl({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}), true, 5.0f,
                                [&](float t) { progress.push_back(t); }));
    Step(10);
    // 2 units at 8 units/s: start, 4 steps, the final point.
    ASSERT_EQ(points.size(), 6u);
    ExpectNear(points[2], {0, 1, 0});
    EXPECT_EQ(points.back(), (Vec3{0, 2, 0}));
    EXPECT_TRUE(done);
    // 0.4 s at 1/16 s steps: t overshoots on the 7th step and is capped.
    ASSERT_EQ(progress.size(), 7u);
    EXPECT_NEAR(progress[0], 0.15625f, 1e-5f);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(MoveTest, BezierFromToReportsTheStartAtOnceAndTheEndLast) {
    engine::Random::Game().Seed(3);
    std::vector<Vec3> points;
    bool done = false;
    Run(Move::BezierMoveByTime(
        Vec3{0, 0, 0}, Vec3{2, 4, 0}, 0.25f, [&](Vec3 p) { points.push_back(p); }, [&] { done = true; }));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], (Vec3{0, 0, 0}));
    Step(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(points.back(), (Vec3{2, 4, 0}));
}
