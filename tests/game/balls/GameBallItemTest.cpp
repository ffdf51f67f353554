// The ball body: direction repair, speed reset, seams, deflectors and the bottom line.
#include <gtest/gtest.h>

#include <cmath>

#include "BallStage.h"
#include "game/balls/GameWall.h"

using engine::Vec2;
using engine::physics::Contact;

namespace {
void ExpectDir(Vec2 got, Vec2 raw, const char* what) {
    got = got.Normalized();
    const Vec2 want = raw.Normalized();
    EXPECT_NEAR(got.x, want.x, 1e-6f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6f) << what;
}
}  // namespace

TEST(GameBallItemRepair, TableOfCases) {
    struct Case {
        Vec2 velocity, prev, expected;
        const char* what;
    };
    const Case cases[] = {
        {{10, 0.05f}, {1, 1}, {10, 0.2f}, "flatter than 1:100 is lifted to 1:50"},
        {{10, 0.2f}, {1, 1}, {10, 0.2f}, "1:50 is left alone"},
        {{10, -0.05f}, {1, -1}, {10, 0.2f}, "a flat downward path is lifted upwards"},
        {{10, 0}, {1, 1}, {10, -0.2f}, "exactly flat after rising goes slightly down"},
        {{10, 0}, {1, -1}, {10, 0.2f}, "exactly flat after falling goes slightly up"},
        {{-10, 0}, {-1, 0}, {-10, 0.2f}, "exactly flat with no vertical history goes up"},
        {{0.01f, 2}, {1, 1}, {0.04f, 2}, "steeper than 100:1, same signs, tilts right"},
        {{-0.01f, 2}, {1, 1}, {-0.01f, 2}, "opposite signs are not repaired"},
        {{-0.01f, -2}, {1, 1}, {0.04f, -2}, "falling steeply to the left tilts right"},
        {{0, 2}, {1, 1}, {-0.04f, 2}, "exactly vertical after moving right tilts left"},
        {{0, 2}, {-1, 1}, {0.04f, 2}, "exactly vertical after moving left tilts right"},
        {{3, 3}, {1, 1}, {3, 3}, "a diagonal is mostly vertical and untouched"},
    };
    for (const Case& c : cases) ExpectDir(GameBallItem::RepairDirection(c.velocity, c.prev), c.expected, c.what);
    EXPECT_EQ(GameBallItem::RepairDirection({0, 0}, {1, 1}), Vec2{});
    EXPECT_EQ(GameBallItem::RepairDirection({1e-6f, 1e-6f}, {1, 1}), Vec2{});
}

class GameBallItemTest : public BallStage {
protected:
    void SetUp() override {
        BallStage::SetUp();
        ball = GameBallItem::Create(*root, World(), Data::Play());
        ball->Init([this](GameBallItem&, float x) {
            ++ends;
            endX = x;
        });
        ball->GetNode()->SetActive(true);
        ball->GetNode()->SetPosition({0, 0, 0});
    }
    Contact Solid(engine::Node* other, Vec2 velocity, const std::string& tag = "block") {
        m_tag = tag;
        Contact c;
        c.ball = ball->Body();
        c.tag = &m_tag;
        c.node = other;
        c.velocity = velocity;
        return c;
    }
    engine::Node* Brick(float x, float y) {
        engine::Node* n = root->CreateChild("Brick");
        n->SetPosition({x, y, 0});
        return n;
    }

    GameBallItem* ball = nullptr;
    int ends = 0;
    float endX = 0;
    std::string m_tag;
};

TEST_F(GameBallItemTest, EveryContactRestoresTheSpeedAndRepairsTheDirection) {
    ball->ShotBall({1, 1}, 12);
    ball->OnBallContact(Solid(Brick(1, 1), {3, 0.01f}));
    const Vec2 v = ball->Velocity();
    EXPECT_NEAR(v.Length(), 12.0f, 1e-4f);
    ExpectDir(v, {3, 0.06f}, "lifted to 1:50 at full speed");
    ExpectDir(ball->Direction(), {3, 0.06f}, "the chosen direction is kept");
}

TEST_F(GameBallItemTest, TwoBricksOfOneRowActAsOneFlatSurface) {
    ball->ShotBall({1, 1}, 10);
    ball->OnBallContact(Solid(Brick(0.65f, 2), {-1, 1}));
    ball->OnBallContact(Solid(Brick(1.3f, 2), {-1, -1}));
    ExpectDir(ball->Velocity(), {1, -1}, "vertical part of the earlier direction reversed");
    EXPECT_NEAR(ball->Velocity().Length(), 10.0f, 1e-4f);
    ExpectDir(ball->Direction(), {-1, -1}, "the direction of the second contact is kept");
}

TEST_F(GameBallItemTest, TwoBricksOfOneColumnReverseTheHorizontalPart) {
    ball->ShotBall({1, 1}, 10);
    ball->OnBallContact(Solid(Brick(2, 0.65f), {-1, 1}));
    ball->OnBallContact(Solid(Brick(2, 1.3f), {1, -1}));
    ExpectDir(ball->Velocity(), {-1, 1}, "horizontal part reversed");
}

TEST_F(GameBallItemTest, ContactsNotAlignedOrBeyondTheSecondChangeNothing) {
    ball->ShotBall({1, 1}, 10);
    ball->OnBallContact(Solid(Brick(0, 0), {-1, 1}));
    ball->OnBallContact(Solid(Brick(0.65f, 0.65f), {1, -1}));
    ExpectDir(ball->Velocity(), {1, -1}, "diagonal neighbours: the bounce stands");
    ball->OnBallContact(Solid(Brick(1.3f, 0.65f), {1, 1}));
    ExpectDir(ball->Velocity(), {1, 1}, "a third contact only bounces");
    EXPECT_EQ(ball->CollisionCount(), 3);
}

TEST_F(GameBallItemTest, TheContactCountLastsOneFrame) {
    ball->ShotBall({1, 1}, 10);
    ball->OnBallContact(Solid(Brick(0, 0), {-1, 1}));
    Frames(1);
    EXPECT_EQ(ball->CollisionCount(), 0);
    ExpectDir(ball->Prev(), {-1, 1}, "the frame's direction becomes the previous one");
    // A contact in the next frame is a first contact again: no seam repair.
    ball->OnBallContact(Solid(Brick(0.65f, 0), {-1, -1}));
    ExpectDir(ball->Velocity(), {-1, -1}, "single contact");
}

TEST_F(GameBallItemTest, TheCannonShootsFromItsMuzzleWhereItPoints) {
    ball->ShotBall({0, 1}, 10);
    Data::Play().random360 = 90;
    Contact c = Solid(Brick(1, 2), {0, 10}, "RANDOM_360");
    c.isTrigger = true;
    ball->OnBallContact(c);
    const engine::Vec3 p = ball->GetNode()->Position();
    EXPECT_NEAR(p.x, 0.8f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(World().Position(ball->Body()).x, 0.8f, 1e-5f);
    ExpectDir(ball->Velocity(), {-1, 0}, "leaves to the left");
    EXPECT_NEAR(ball->Velocity().Length(), 10.0f, 1e-4f);
    ExpectDir(ball->Prev(), {0, 1}, "a redirect leaves the previous direction");
}

TEST_F(GameBallItemTest, TheSwingingDeflectorTurnsWithoutMoving) {
    ball->ShotBall({1, 1}, 10);
    Data::Play().random90 = -30;
    Contact c = Solid(Brick(1, 2), {7, 7}, "RANDOM_90");
    c.isTrigger = true;
    ball->OnBallContact(c);
    ExpectDir(ball->Velocity(), {0.5f, 0.8660254f}, "(0, 1) turned by -30 degrees");
    EXPECT_NEAR(ball->GetNode()->Position().x, 0.0f, 1e-6f);
    Contact other = Solid(Brick(1, 2), {7, 7}, "LASER_CROSS");
    other.isTrigger = true;
    ball->OnBallContact(other);
    ExpectDir(ball->Velocity(), {0.5f, 0.8660254f}, "other buffs do nothing");
}

TEST_F(GameBallItemTest, TheBottomLineStopsTheBallAndReportsTheContactX) {
    ball->ShotBall({0, -1}, 10);
    Contact c = Solid(frame.bottom, {0, 10}, "end");
    c.point = {1.23f, GameLayout::kEndLine};
    ball->OnBallContact(c);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(endX, 1.23f);
    EXPECT_FALSE(ball->PhysicsActive());
}

TEST_F(GameBallItemTest, ARealShotBouncesAndLandsOnTheBottomLine) {
    ball->GetNode()->SetPosition({0, GameLayout::kBallRootY, 0});
    ball->ShotBall(Vec2{1, 3}.Normalized(), 15);
    const bool landed = engine::HeadlessRunner::RunUntil([&] { return ends > 0; }, 600);
    ASSERT_TRUE(landed);
    EXPECT_GE(endX, GameLayout::kLeftWall);
    EXPECT_LE(endX, GameLayout::kRightWall);
}

TEST_F(GameBallItemTest, AWallFlashesOnceAtATimeAndStopsWhenSwitchedOff) {
    GameWall* wall = frame.top;
    Contact c = Solid(wall->GetNode(), {1, -1}, "wall");
    wall->OnBallContact(c);
    EXPECT_TRUE(wall->m_objCollisionEffect->ActiveSelf());
    Frames(3);
    wall->OnBallContact(c);  // during the flash: ignored, the flash still ends on time
    Frames(4);
    EXPECT_FALSE(wall->m_objCollisionEffect->ActiveSelf());
    EXPECT_FALSE(wall->IsFlashing());
    wall->OnBallContact(c);
    wall->SetEnabled(false);
    EXPECT_FALSE(wall->m_objCollisionEffect->ActiveSelf());
    EXPECT_FALSE(wall->IsFlashing());
}

// With the exact sweep a ball meets a seam as one contact: on either face it leaves as from one
// flat top; over the 0.02 gap between the bricks it meets a corner and is turned a little, never
// sent back or down.
TEST_F(GameBallItemTest, ABallOnTheSeamOfTwoBricksInARowLeavesAsFromOneFlatTop) {
    const Vec2 d = Vec2{0.3f, -1}.Normalized();
    struct Case {
        float x;
        bool flat;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.40f, true}, Case{0.325f, false}}) {
        engine::physics::ColliderDef def;
        def.points = {{-0.315f, -0.315f}, {0.315f, -0.315f}, {0.315f, 0.315f}, {-0.315f, 0.315f}};
        def.node = Brick(0, 0);
        def.position = {0, 0};
        const auto a = World().CreateCollider(def);
        def.node = Brick(0.65f, 0);
        def.position = {0.65f, 0};
        const auto b = World().CreateCollider(def);
        ball->GetNode()->SetActive(true);
        ball->GetNode()->SetPosition({Vec2{c.x, 0.315f + 0.11f} - d * 1.0f, 0});
        ball->ShotBall(d, 6);
        Frames(20);
        const Vec2 v = ball->Velocity().Normalized();
        if (c.flat) {
            EXPECT_NEAR(v.x, d.x, 1e-4f) << "x " << c.x;
            EXPECT_NEAR(v.y, -d.y, 1e-4f) << "x " << c.x;
        } else {
            EXPECT_GT(v.y, 0.9f) << "over the gap: still up";
            EXPECT_GT(v.x, 0.0f) << "over the gap: still to the right";
        }
        EXPECT_NEAR(ball->Velocity().Length(), 6.0f, 1e-3f);
        World().DestroyCollider(a);
        World().DestroyCollider(b);
    }
}
