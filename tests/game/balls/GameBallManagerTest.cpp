// The ball manager: the total, launch stream, gathering, counter, recall and the add-ball sources.
#include <gtest/gtest.h>

#include "BallStage.h"
#include "FactLog.h"
#include "game/effects/EffectBuffAddBall.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kRootY = GameLayout::kBallRootY;
}

class GameBallManagerTest : public BallStage {
protected:
    // Launches a shot straight up and waits until at least one ball flies.
    GameBallItem* LaunchOne() {
        balls->m_speed = 0.5f;  // no ball lands on its own during the test
        balls->ShotBall({0.5f, 0, 0});
        Frames(1);
        return balls->ShotBalls().empty() ? nullptr : balls->ShotBalls().front();
    }
    engine::Node* Counter() { return balls->m_textBallCount->GetNode(); }
};

TEST_F(GameBallManagerTest, DirectionAlwaysPointsUpAndNoFlatterThanOneInFifteen) {
    struct Case {
        Vec3 target;
        Vec2 expected;
    };
    const Case cases[] = {
        {{3, kRootY, 0}, {15, 1}},        // level with the launch point
        {{-3, kRootY, 0}, {-15, 1}},      // the other side
        {{1, kRootY + 2, 0}, {0.5f, 1}},  // plain aim
        {{1, kRootY - 2, 0}, {0.5f, 1}},  // below: mirrored upwards
        {{0, kRootY + 5, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        const Vec2 d = balls->GetDirection(c.target);
        const Vec2 want = c.expected.Normalized();
        EXPECT_NEAR(d.x, want.x, 1e-6f);
        EXPECT_NEAR(d.y, want.y, 1e-6f);
    }
    EXPECT_EQ(balls->GetDirection({0, kRootY, 0}), Vec2{});
}

TEST_F(GameBallManagerTest, AnAimOnTheLaunchPointKeepsTheLastDirection) {
    balls->ShotBall({0, kRootY, 0});
    EXPECT_EQ(balls->Direction(), (Vec2{0, 1}));
    Frames(1);
    ASSERT_FALSE(balls->ShotBalls().empty());
    EXPECT_GT(balls->ShotBalls().front()->Velocity().y, 0.0f);
}

TEST_F(GameBallManagerTest, TheStreamLaunchesOneBallEverySixPhysicsSteps) {
    EXPECT_EQ(balls->WaitCount(), 50u);
    balls->ShotBall({1, 0, 0});
    EXPECT_EQ(balls->ShotCount(), 1u);
    const float step = engine::Time::Get().fixedDeltaTime;
    engine::HeadlessRunner::RunFrames(5, step);
    EXPECT_EQ(balls->ShotCount(), 1u);
    engine::HeadlessRunner::RunFrames(1, step);
    EXPECT_EQ(balls->ShotCount(), 2u);
    engine::HeadlessRunner::RunFrames(12, step);
    EXPECT_EQ(balls->ShotCount(), 4u);
    EXPECT_EQ(balls->m_textBallCount->text, "x46");
}

TEST_F(GameBallManagerTest, AWholeShotComesBackAndMovesTheLaunchPoint) {
    balls->ShotBall({1.5f, 0, 0});
    ASSERT_TRUE(RunShot());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(balls->ShotCount(), 0u);
    EXPECT_EQ(balls->ArriveCount(), 50u);
    EXPECT_EQ(balls->StartPosition(), balls->ArrivePosition());
    EXPECT_NEAR(balls->StartPosition().y, kRootY, 1e-5f);
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return balls->IsCollectComplete(); }, 120));
    balls->SetReady();
    EXPECT_EQ(balls->WaitCount(), 50u);
    EXPECT_EQ(balls->m_textBallCount->text, "x50");
}

TEST_F(GameBallManagerTest, TheGatheringPointIsClampedToTheBoard) {
    const std::pair<float, float> cases[] = {{5.0f, 3.4f}, {-4.0f, -3.4f}, {1.25f, 1.25f}};
    for (auto [x, expected] : cases) {
        GameBallItem* ball = LaunchOne();
        ASSERT_NE(ball, nullptr);
        ball->SetActivePhysics(false);
        balls->CallbackOnCollisionEnd(*ball, x);
        EXPECT_FLOAT_EQ(balls->ArrivePosition().x, expected);
        EXPECT_FLOAT_EQ(balls->ArrivePosition().y, kRootY);
        balls->RestoreStage();
        balls->SetReady();
    }
}

TEST_F(GameBallManagerTest, TheCounterStandsLeftOfAGatheringPointFromTwoOn) {
    GameBallItem* ball = LaunchOne();
    ASSERT_NE(ball, nullptr);
    ball->SetActivePhysics(false);
    balls->CallbackOnCollisionEnd(*ball, 2.0f);
    EXPECT_FLOAT_EQ(Counter()->Position().x, 1.8f);
    EXPECT_EQ(balls->m_textBallCount->align, engine::TextAlign::Right);
    balls->RestoreStage();
    balls->SetReady();
    ball = LaunchOne();
    ball->SetActivePhysics(false);
    balls->CallbackOnCollisionEnd(*ball, 1.99f);
    EXPECT_FLOAT_EQ(Counter()->Position().x, 2.19f);
    EXPECT_EQ(balls->m_textBallCount->align, engine::TextAlign::Left);
}

TEST_F(GameBallManagerTest, TheCounterNeverShowsZero) {
    balls->m_speed = 0.5f;  // slow enough that no ball lands before the last launch
    balls->ShotBall({0, 0, 0});
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return balls->WaitCount() == 0; }, 600));
    Frames(1);
    ASSERT_FALSE(balls->IsArriveBall());
    EXPECT_FALSE(Counter()->ActiveSelf());
    EXPECT_EQ(balls->m_textBallCount->text, "x0");
}

// The last brick broken after the first ball landed recalls the rest: the counter must still
// show every ball, clear of the death row (a brick stands there at a death) and over the balls.
TEST_F(GameBallManagerTest, AfterARecallTheCounterShowsEveryBallBelowTheDeathRow) {
    GameBallItem* ball = LaunchOne();
    ASSERT_NE(ball, nullptr);
    ball->SetActivePhysics(false);
    balls->CallbackOnCollisionEnd(*ball, 1.0f);
    ASSERT_TRUE(balls->IsArriveBall());
    balls->RetrieveBall();
    EXPECT_TRUE(Counter()->ActiveSelf());
    EXPECT_EQ(balls->m_textBallCount->text, "x50");
    const float textTop = Counter()->Position().y + balls->m_textBallCount->heightWorld * 0.5f;
    EXPECT_LE(textTop, GameLayout::kBoardOrigin.y - GameLayout::kHalfCell);
    EXPECT_GT(balls->m_textBallCount->sortingOrder, ball->m_spriteRendererBall->sortingOrder);
    EXPECT_GT(balls->m_textBallCount->sortingOrder, ball->m_spriteRendererBallEffect->sortingOrder);
}

TEST_F(GameBallManagerTest, RecallDuringTheLaunchStopsItAndBringsEveryBallBack) {
    balls->ShotBall({1, 0, 0});
    Frames(10);
    ASSERT_GT(balls->ShotCount(), 3u);
    ASSERT_GT(balls->WaitCount(), 0u);
    balls->RetrieveBall();
    EXPECT_EQ(arrivals, 1) << "the arrival callback is told at once";
    EXPECT_FALSE(balls->IsShooting());
    EXPECT_EQ(balls->ShotCount(), 0u);
    EXPECT_EQ(balls->WaitCount(), 50u);
    const std::size_t launched = balls->ShotCount();
    Frames(30);
    EXPECT_EQ(balls->ShotCount(), launched) << "no launch after the recall";
    EXPECT_TRUE(balls->IsCollectComplete());
    for (const auto& child : balls->m_transRootBall->Children()) {
        EXPECT_FALSE(child->ActiveSelf()) << "every ball hidden at the launch point";
        EXPECT_NEAR(child->Position().x, balls->StartPosition().x, 1e-4f);
    }
}

TEST_F(GameBallManagerTest, ItemAndVideoBallsAddUpAsTheRulesSay) {
    Data::Play().addBallWithBuff = 3;
    BallLook::SetExtraBalls(2, 4);  // skin +2, won for good +4
    balls->SetReady();
    EXPECT_EQ(balls->WaitCount(), 59u);
    balls->ApplyItem(ITEM_TYPE::ADD_BALL);
    EXPECT_EQ(balls->WaitCount(), 109u) << "the item's 50 wait at once";
    FactLog facts;
    balls->AddBallWithAds();
    EXPECT_EQ(facts.Count(GAME_FACT::EXTRA_BALLS_ADDED), 0) << "reported when the shower ends";
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return facts.Count(GAME_FACT::EXTRA_BALLS_ADDED) == 1; }, 200));
    balls->SetReady();
    EXPECT_EQ(balls->WaitCount(), 159u);
    balls->SetNextRound();
    balls->SetReady();
    EXPECT_EQ(balls->WaitCount(), 109u) << "the item lasts one shot, the video the level";
}

TEST_F(GameBallManagerTest, ABuffBallWonBeforeAnyArrivalWaitsForTheFirstBall) {
    GameBuffData buff;
    buff.type = BUFF_TYPE::ADD_BALL_3;
    buff.posiX = 2;
    buff.posiY = 6;
    GameBallItem* ball = LaunchOne();
    balls->AddBuffBall(buff);
    Frames(60);
    EXPECT_EQ(effects->BuffAddBallCount(), 1u) << "landed and waiting";
    EXPECT_EQ(balls->ArriveCount(), 0u);
    ball->SetActivePhysics(false);
    balls->CallbackOnCollisionEnd(*ball, 0.5f);
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return effects->BuffAddBallCount() == 0; }, 120));
    EXPECT_EQ(balls->ArriveCount(), 4u) << "the ball and the three won";
}

TEST_F(GameBallManagerTest, ABuffTokenStillWaitingIsGatheredWhenTheRoundAdvances) {
    GameBuffData buff;
    buff.type = BUFF_TYPE::ADD_BALL_5;
    buff.posiX = 9;
    buff.posiY = 3;
    LaunchOne();
    balls->AddBuffBall(buff);
    Frames(60);
    balls->RetrieveBall();
    balls->SetNextRound();
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return effects->BuffAddBallCount() == 0; }, 200));
    EXPECT_EQ(balls->ArriveCount(), 5u);
}

TEST_F(GameBallManagerTest, SpeedUpDoublesTheBallsInFlightAndTheNextLaunches) {
    balls->ShotBall({1, 0, 0});
    Frames(3);
    balls->SpeedUp();
    for (GameBallItem* b : balls->ShotBalls()) EXPECT_NEAR(b->Velocity().Length(), 2 * balls->m_speed, 1e-3f);
    Frames(3);
    EXPECT_NEAR(balls->ShotBalls().back()->Speed(), 2 * balls->m_speed, 1e-3f);
}

TEST_F(GameBallManagerTest, UndoAfterTheShotPutsTheBallsBackWhereItWasFired) {
    const Vec3 fired = balls->StartPosition();
    balls->ShotBall({2.0f, 0, 0});
    ASSERT_TRUE(RunShot());
    ASSERT_NE(balls->StartPosition().x, fired.x) << "the shot moved the launch point";
    balls->SetReady();
    balls->RestoreStage();
    EXPECT_EQ(balls->StartPosition(), fired);
    EXPECT_EQ(balls->ArrivePosition(), fired);
    balls->SetReady();
    EXPECT_EQ(balls->m_transdummyStartBall->Position(), fired);
    EXPECT_EQ(balls->WaitCount(), 50u);
}

TEST_F(GameBallManagerTest, UndoDuringTheShotKeepsTheLaunchPoint) {
    const Vec3 fired = balls->StartPosition();
    balls->ShotBall({2.0f, 0, 0});
    Frames(20);
    balls->RestoreStage();
    EXPECT_EQ(arrivals, 0) << "an undo tells no one";
    EXPECT_EQ(balls->StartPosition(), fired);
    EXPECT_EQ(balls->ShotCount(), 0u);
}
