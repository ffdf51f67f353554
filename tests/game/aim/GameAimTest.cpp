// The aim rules and the touch manager: when an aim counts, the cancel line, pointer bookkeeping.
#include <gtest/gtest.h>

#include "BallStage.h"
#include "FactLog.h"
#include "ScriptedBallSide.h"
#include "game/aim/GameAim.h"
#include "game/aim/TouchManager.h"

using engine::Vec3;

namespace {
bool Has(const ScriptedBallSide& side, const std::string& call) {
    return std::find(side.calls.begin(), side.calls.end(), call) != side.calls.end();
}
}  // namespace

class GameAimTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        guide = TestScene().CreateNode("AimGuide");
        aim = GameAim(&side, guide, Data::Play());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ResetBallFigures();
    }
    ScriptedBallSide side;
    engine::Node* guide = nullptr;
    GameAim aim;
    FactLog facts;
};

TEST_F(GameAimTest, ReleasingBelowTheCancelLineCancelsOnlyInTheMiddleThird) {
    struct Case {
        float x, y;
        bool launches;
    };
    const Case cases[] = {
        {1, -5.0f, true},
        {1, -5.01f, false},
        {1, 2.0f, true},
        {-1.19f, -5.8f, false},
        {1.19f, -5.8f, false},
        // The bottom corners, where a thumb holding the phone rests, still aim.
        {-1.21f, -5.8f, true},
        {-3.3f, -5.9f, true},
        {3.3f, -5.9f, true},
    };
    for (const Case& c : cases) {
        ResetBallFigures();
        side.calls.clear();
        facts.Clear();
        side.directionLineActive = true;
        EXPECT_EQ(aim.OnPointUp({c.x, c.y, 0}), c.launches) << c.x << "," << c.y;
        EXPECT_EQ(Has(side, "ShotBall"), c.launches) << c.x << "," << c.y;
        EXPECT_EQ(facts.Count(GAME_FACT::SHOT_LAUNCHED), c.launches ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(Data::Play().m_state, GAME_STATE::READY) << "the aim reports; it changes no state";
        EXPECT_FALSE(side.directionLineActive) << "the line is hidden in every case";
    }
}

TEST_F(GameAimTest, DraggingBelowTheLineCancelsAndDraggingBackResumes) {
    aim.OnPointDown({0, 0, 0});
    EXPECT_TRUE(side.directionLineActive);
    EXPECT_FALSE(guide->ActiveSelf()) << "the first-level hint goes on the first touch";
    aim.OnDrag({0, -5.5f, 0});
    EXPECT_FALSE(side.directionLineActive);
    aim.OnDrag({0, -4.0f, 0});
    EXPECT_TRUE(side.directionLineActive);
}

TEST_F(GameAimTest, TouchesCountOnlyWhileTheGameWaitsForAShot) {
    for (GAME_STATE s : {GAME_STATE::SHOT, GAME_STATE::NEXT_ROUND, GAME_STATE::CHECK, GAME_STATE::FIRST_EFFECT}) {
        Data::Play().m_state = s;
        side.calls.clear();
        aim.OnPointDown({0, 0, 0});
        aim.OnDrag({0, 0, 0});
        EXPECT_FALSE(aim.OnPointUp({0, 1, 0}));
        EXPECT_FALSE(Has(side, "ShotBall"));
        EXPECT_EQ(facts.Count(GAME_FACT::SHOT_LAUNCHED), 0) << GameStateName(s);
    }
    Data::Play().m_state = GAME_STATE::FIRST;
    EXPECT_TRUE(aim.OnPointUp({0, 1, 0}));
}

class TouchManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        touch = TestScene().CreateNode("Touch")->AddBehaviour<TouchManager>();
        // Screen pixels to world: 100 pixels a unit, y up.
        touch->SetCamera([](engine::Vec2 s) { return Vec3{s.x / 100, -s.y / 100, 7}; }, [this] { return pointer; });
        touch->SetEvent([this](Vec3 p) { downs.push_back(p); }, [this](Vec3 p) { drags.push_back(p); },
                        [this](Vec3 p) { ups.push_back(p); });
    }
    TouchManager* touch = nullptr;
    engine::Vec2 pointer;
    std::vector<Vec3> downs, drags, ups;
};

TEST_F(TouchManagerTest, DownDragUpWithWorldPoints) {
    TouchPointerData down{{100, -200}};
    touch->OnPointDown(&down);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (Vec3{1, 2, 0}));
    pointer = {300, 0};
    Frames(3);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags.back(), (Vec3{3, 0, 0}));
    TouchPointerData up{{50, 50}};
    touch->OnPointUp(&up);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (Vec3{0.5f, -0.5f, 0}));
    Frames(2);
    EXPECT_EQ(drags.size(), 3u) << "no drag after the finger is up";
}

TEST_F(TouchManagerTest, ASecondDownAndAnUpWithoutDownAreIgnored) {
    TouchPointerData p{{0, 0}};
    touch->OnPointUp(&p);
    EXPECT_TRUE(ups.empty());
    touch->OnPointDown(&p);
    touch->OnPointDown(&p);
    EXPECT_EQ(downs.size(), 1u);
    touch->OnPointDown(nullptr);
    touch->OnPointUp(nullptr);
    EXPECT_TRUE(ups.empty()) << "an event without data calls nothing";
    EXPECT_FALSE(touch->m_isTouching);
    touch->OnPointDown(nullptr);
    EXPECT_TRUE(touch->m_isTouching) << "a down without data still starts touching";
    touch->DisableTouching();
    Frames(1);
    EXPECT_TRUE(drags.empty());
}
