// The effects that carry a result, their waiting and undo, and the sizes of the owned effects.
#include <gtest/gtest.h>

#include "BallStage.h"
#include "game/board/SplashLightningEffect.h"
#include "game/board/SplashLightningEffectItem.h"
#include "game/effects/EffectAddBall.h"
#include "game/effects/EffectBuffAddBall.h"
#include "game/effects/EffectLaser.h"
#include "game/effects/EffectLightning.h"
#include "game/effects/EndAlertEffect.h"
#include "game/level/IngameMeta.h"

class GameEffectManagerTest : public BallStage {
protected:
    static void Place(GameBrickData& b, int x, int y, int w = 1, int h = 1) {
        b.posiX = x;
        b.posiY = y;
        b.width = w;
        b.height = h;
    }
    static float Seconds(const std::function<bool()>& done, int maxFrames = 600) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

TEST_F(GameEffectManagerTest, BrickCentres) {
    GameBrickData a, b;
    Place(a, 3, 5);
    Place(b, 3, 5, 2, 2);
    const engine::Vec3 one = GameEffectManager::GetCenterBrickPosi(a);
    EXPECT_FLOAT_EQ(one.x, 1.95f);
    EXPECT_FLOAT_EQ(one.y, 3.25f);
    const engine::Vec3 big = GameEffectManager::GetCenterBrickPosi(b);
    EXPECT_FLOAT_EQ(big.x, 2.27f);
    EXPECT_FLOAT_EQ(big.y, 3.57f);
}

TEST_F(GameEffectManagerTest, ABuffTokenFromRowSixLandsAfterAQuarterSecond) {
    GameBuffData buff;
    buff.type = BUFF_TYPE::ADD_BALL_1;
    buff.posiY = 6;
    bool landed = false;
    effects->ShowDropBuffAddBallEffect(buff, [&](EffectBuffAddBall*) { landed = true; });
    const float t = Seconds([&] { return landed; });
    EXPECT_NEAR(t, 0.26f, 1.5f / 60.0f);
    EXPECT_FALSE(effects->IsAnyEffect()) << "tokens are not waited for by the board";
}

TEST_F(GameEffectManagerTest, TheBoardWaitsForAMissileAndAnUndoCancelsItsHit) {
    GameBrickData target;
    Place(target, 8, 10);
    int hits = 0;
    effects->ShowMissileEffect(1, 2, &target, [&](GameBrickData* b) { hits += b == &target ? 1 : 0; });
    EXPECT_TRUE(effects->IsAnyEffect());
    EXPECT_GT(Seconds([&] { return hits > 0; }), 1.0f) << "about ten units at speed four";
    EXPECT_EQ(hits, 1);
    Frames(1);
    EXPECT_FALSE(effects->IsAnyEffect());

    int late = 0;
    effects->ShowMissileEffect(1, 2, &target, [&](GameBrickData*) { ++late; });
    effects->ShowEffectGetGem(4, 4, [&] { ++late; });
    effects->ShowEffectAddLser(BUFF_TYPE::LASER_X, 4, 4, 6, 6, [&] { ++late; });
    Frames(5);
    effects->RestoreStage();
    EXPECT_FALSE(effects->IsAnyEffect());
    Frames(300);
    EXPECT_EQ(late, 0) << "undone effects never call back";
}

TEST_F(GameEffectManagerTest, GemsSplashPointsAndLaserTokensLandInTime) {
    int gem = 0, splash = 0, laser = 0;
    effects->ShowEffectGetGem(2, 3, [&] { ++gem; });
    effects->ShowEffectGetSplashPoint(2, 3, [&] { ++splash; });
    effects->ShowEffectAddLser(BUFF_TYPE::LASER_UPDOWN, 2, 3, 5, 5, [&] { ++laser; });
    EXPECT_TRUE(effects->IsAnyEffect());
    Frames(90);
    EXPECT_EQ(gem, 1);
    EXPECT_EQ(splash, 1);
    EXPECT_EQ(laser, 1);
    Frames(1);
    EXPECT_FALSE(effects->IsAnyEffect());
}

TEST_F(GameEffectManagerTest, TheAddBallShowerRunsThirtyOneRoundsAndCallsBackAfterAboutASecond) {
    bool done = false;
    effects->ShowAddBall({0, GameLayout::kBallRootY, 0}, [&] { done = true; });
    const float t = Seconds([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_EQ(effects->m_effectAddBall->RoundsPlayed(), 31);
    EXPECT_NEAR(t, 1.1f, 0.1f);
}

// A counter refresh and the READY after a rewarded bonus both wait on the shower: a second shower
// started before the first ends must not lose the first one's completion.
TEST_F(GameEffectManagerTest, ASecondShowerKeepsTheFirstOnesCompletion) {
    std::vector<int> done;
    effects->ShowAddBall({0, GameLayout::kBallRootY, 0}, [&] { done.push_back(1); });
    Frames(30);
    effects->ShowAddBall({0, GameLayout::kBallRootY, 0}, [&] { done.push_back(2); });
    Seconds([&] { return done.size() == 2; });
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_FALSE(effects->m_effectAddBall->IsPlaying());
}

TEST_F(GameEffectManagerTest, ABuffLaserFlashIsNotRestartedWhileShowing) {
    effects->ShowBuffLaserFlash(3, 4, BUFF_TYPE::LASER_CROSS);
    EffectLaser* laser = effects->BuffLaser(3, 4);
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(laser->IsShowing());
    Frames(4);
    effects->ShowBuffLaserFlash(3, 4, BUFF_TYPE::LASER_CROSS);
    Frames(3);
    EXPECT_FALSE(laser->IsShowing()) << "the first flash ended on time: it was not restarted";
}

TEST_F(GameEffectManagerTest, LaserBeamsReachTheBoardEdges) {
    using CS = EffectLaser::CrossSize;
    auto near = [](CS got, CS want) {
        EXPECT_NEAR(got.top, want.top, 1e-4f);
        EXPECT_NEAR(got.right, want.right, 1e-4f);
        EXPECT_NEAR(got.bottom, want.bottom, 1e-4f);
        EXPECT_NEAR(got.left, want.left, 1e-4f);
    };
    // Every arm ends on the board's edge: the side walls half a cell beyond columns 0 and 10, the
    // top wall half a cell above row 12, and half a cell below row 0 (above the bottom line).
    near(EffectLaser::SetCrossSize(BUFF_TYPE::LASER_UPDOWN, 2, 4), {8.5f * 0.65f, 0, 4.5f * 0.65f, 0});
    near(EffectLaser::SetCrossSize(BUFF_TYPE::LASER_LEFTRIGHT, 2, 4), {8.5f * 0.65f, 0, 2.5f * 0.65f, 0});
    near(EffectLaser::SetCrossSize(BUFF_TYPE::LASER_CROSS, 2, 4),
         {8.5f * 0.65f, 8.5f * 0.65f, 4.5f * 0.65f, 2.5f * 0.65f});
    const CS x = EffectLaser::SetCrossSize(BUFF_TYPE::LASER_X, 2, 4);
    EXPECT_NEAR(x.bottom, 0.65f * std::sqrt(2.0f) * 2.5f, 1e-4f) << "down-left stops at the left wall";
    EXPECT_NEAR(x.top, 0.65f * std::sqrt(2.0f) * 8.5f, 1e-4f) << "up-right stops at the right wall";
}

// The cross laser of level 29 covered the status line and ran a bar below the bottom line.
TEST_F(GameEffectManagerTest, NoLaserArmLeavesTheBoardFromAnyCell) {
    struct Arms {
        BUFF_TYPE type;
        std::vector<engine::Vec2> directions;  // top, right, bottom, left as the arms are laid out
    };
    const float d = std::sqrt(0.5f);
    const Arms kinds[] = {
        {BUFF_TYPE::LASER_UPDOWN, {{0, 1}, {0, 0}, {0, -1}}},
        {BUFF_TYPE::LASER_LEFTRIGHT, {{1, 0}, {0, 0}, {-1, 0}}},
        {BUFF_TYPE::LASER_CROSS, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
        {BUFF_TYPE::LASER_X, {{d, d}, {d, -d}, {-d, -d}, {-d, d}}},
    };
    for (const Arms& k : kinds) {
        for (int cx = 0; cx < 11; ++cx) {
            for (int cy = 0; cy < 13; ++cy) {
                const EffectLaser::CrossSize s = EffectLaser::SetCrossSize(k.type, cx, cy);
                const float lengths[] = {s.top, s.right, s.bottom, s.left};
                for (std::size_t a = 0; a < k.directions.size(); ++a) {
                    const engine::Vec2 end = engine::Vec2{cx * 0.65f, cy * 0.65f} + k.directions[a] * lengths[a];
                    const float e = 1e-4f;
                    EXPECT_TRUE(end.x >= -0.325f - e && end.x <= 10.5f * 0.65f + e && end.y >= -0.325f - e &&
                                end.y <= 12.5f * 0.65f + e)
                        << "kind " << static_cast<int>(k.type) << " cell " << cx << "," << cy << " arm " << a;
                }
            }
        }
    }
    // The glow along the beam is the beam's art, not a bare coloured bar.
    effects->ShowBuffLaserFlash(3, 4, BUFF_TYPE::LASER_CROSS);
    EffectLaser* laser = effects->BuffLaser(3, 4);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->GetNode()->GetBehaviourInChildren<engine::FilledShape>(), nullptr);
}

// The four-way bomb of level 29 threw a bare bar over the status line and below the bottom line:
// a bomb's blast runs along its row or column, drawn with the blast art, and stops at the edge.
TEST_F(GameEffectManagerTest, BombBlastsSpanTheirRowOrColumnInsideTheBoard) {
    struct Case {
        BRICK_EVENT_TYPE event;
        int x, y;
        std::size_t bars;
    };
    const Case cases[] = {{BRICK_EVENT_TYPE::bomb_4direction, 1, 2, 2},
                          {BRICK_EVENT_TYPE::bomb_4direction, 10, 12, 2},
                          {BRICK_EVENT_TYPE::bomb_left_right, 0, 0, 1},
                          {BRICK_EVENT_TYPE::bomb_up_down, 9, 11, 1}};
    const engine::Vec3 origin = effects->Root()->Position();
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(static_cast<int>(c.event)) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        GameBrickData brick;
        Place(brick, c.x, c.y);
        brick.eventType = c.event;
        if (c.event == BRICK_EVENT_TYPE::bomb_4direction) {
            effects->ShowBoomCrossExplosion(brick);
        } else {
            effects->ShowBoomLineExplosion(brick);
        }
        engine::Node* fx = effects->Root()->Children().back().get();
        EXPECT_EQ(fx->GetBehaviourInChildren<engine::FilledShape>(), nullptr) << "drawn with art, not a bare bar";
        std::vector<float> lengths;
        for (const auto& child : fx->Children()) {
            const auto* s = child->GetBehaviour<engine::Sprite>();
            if (s == nullptr) continue;
            EXPECT_EQ(s->path, "effect/boom_line");
            const float turn = std::fmod(std::fabs(fx->LocalEulerAngles().z + child->LocalEulerAngles().z), 180.0f);
            const bool upright = std::fabs(turn - 90.0f) < 1.0f;
            const engine::Vec3 at = child->Position() - origin;
            const float halfX = (upright ? s->sizeWorld.y : s->sizeWorld.x) * 0.5f;
            const float halfY = (upright ? s->sizeWorld.x : s->sizeWorld.y) * 0.5f;
            const float e = 1e-3f;
            EXPECT_GE(at.x - halfX, -0.325f - e);
            EXPECT_LE(at.x + halfX, 10.5f * 0.65f + e);
            EXPECT_GE(at.y - halfY, -0.325f - e);
            EXPECT_LE(at.y + halfY, 12.5f * 0.65f + e);
            lengths.push_back(s->sizeWorld.x);
        }
        ASSERT_EQ(lengths.size(), c.bars);
        // Edge to edge: 11 columns across, 13 rows up.
        for (float l : lengths)
            EXPECT_TRUE(std::fabs(l - 11 * 0.65f) < 1e-3f || std::fabs(l - 13 * 0.65f) < 1e-3f) << l;
    }
}

TEST_F(GameEffectManagerTest, LightningShowsOneBoltPerTargetForPointFourSeconds) {
    GameBrickData a, b;
    Place(a, 2, 2);
    Place(b, 5, 7);
    effects->ShowLightningEffect(3, 3, {&a, &b});
    EffectLightning* fx = effects->Lightning(3, 3);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->ShownBolts(), 2);
    EXPECT_FLOAT_EQ(fx->m_arrayEnd[1]->LocalPosition().x, 2 * 0.65f);
    EXPECT_FLOAT_EQ(fx->m_arrayEnd[1]->LocalPosition().y, 4 * 0.65f);
    Frames(20);
    EXPECT_EQ(fx->ShownBolts(), 2);
    Frames(10);
    EXPECT_EQ(fx->ShownBolts(), 0);
    std::vector<const GameBrickData*> many(20, &a);
    effects->ShowLightningEffect(3, 3, many);
    EXPECT_EQ(fx->ShownBolts(), EffectLightning::kBoltCount) << "no more bolts than it has";
}

TEST_F(GameEffectManagerTest, TheSplashOutlineFollowsTheBrickSize) {
    auto* outline = root->CreateChild("Outline")->AddBehaviour<SplashLightningEffect>();
    const std::vector<engine::Vec2> square = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}};
    outline->SetData(square, 2, 1);
    ASSERT_EQ(outline->Items().size(), 4u);
    SplashLightningEffectItem* bottom = outline->Items()[0];
    EXPECT_FLOAT_EQ(bottom->m_endPosi.x, 0.3f + 0.65f) << "pushed out by one cell";
    EXPECT_EQ(bottom->m_arrayLinePosi->size(), static_cast<std::size_t>((0.6f + 0.65f) / 0.1f) + 1);
    Frames(2);
    EXPECT_EQ(bottom->m_arrayLinePosi->front(), bottom->m_startPosi);
    EXPECT_EQ(bottom->m_arrayLinePosi->back(), bottom->m_endPosi);
    outline->SetData({{0, 0}, {0.3f, 0}, {0, 0.3f}}, 1, 1);
    EXPECT_FALSE(outline->Items()[3]->GetNode()->ActiveSelf()) << "a triangle hides the fourth edge";
}

TEST_F(GameEffectManagerTest, TheDangerWarningSoundsTwiceAndPulsesWhileShown) {
    std::vector<std::string> sounds;
    auto& meta = IngameMeta::Get();
    const auto keep = meta.playEffect;
    meta.playEffect = [&](const std::string& s) { sounds.push_back(s); };
    engine::Node* node = root->CreateChild("Alert");
    node->SetActive(false);
    auto* alert = node->AddBehaviour<EndAlertEffect>();
    auto* sprite = node->AddBehaviour<engine::Sprite>();
    alert->m_arraySpriteRenderAlert.push_back(sprite);
    node->SetActive(true);
    EXPECT_EQ(sounds.size(), 1u);
    Frames(15);  // a quarter second: half way to clear
    EXPECT_LT(sprite->color.a, 0.6f);
    Frames(10);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Warning", "Warning"}));
    node->SetActive(false);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    Frames(60);
    EXPECT_EQ(sounds.size(), 2u);
    meta.playEffect = keep;
}
