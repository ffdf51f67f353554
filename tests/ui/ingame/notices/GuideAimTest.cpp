// The aiming hand of level 1: on the game's aim-guide node, sweeping with the guide line in guide
// mode, gone at the first touch.

#include "engine/render/Drawables.h"
#include "game/balls/BallDirectionLine.h"
#include "game/balls/GameBallManager.h"
#include "ui/ingame/notices/NoticesFixture.h"
#include "ui/ingame/notices/UIGuideAim.h"

namespace {

class GuideAimTest : public NoticesFixture {
protected:
    static engine::Node* GuideNode() { return Game()->GetNode()->Find(UIGuideAim::kGuideNode); }
    static UIGuideAim* Guide() {
        engine::Node* node = GuideNode();
        return node != nullptr ? node->GetBehaviourInChildren<UIGuideAim>() : nullptr;
    }
};

TEST_F(GuideAimTest, TheSweepRunsFromLeftTurnedInToRightTurnedOut) {
    StartGame(1);
    UIGuideAim* guide = Guide();
    ASSERT_NE(guide, nullptr);
    const float h0 = std::clamp(guide->curveHeight.Evaluate(0), 0.0f, 1.0f);
    const float hMid = std::clamp(guide->curveHeight.Evaluate(0.5f), 0.0f, 1.0f);
    struct Case {
        float v, x, y, angle;
    };
    const Case cases[] = {{0.0f, -110, -200 + 20 * h0, 15},
                          {0.5f, 0, -200 + 20 * hMid, 0},
                          {1.0f, 110, -200 + 20 * std::clamp(guide->curveHeight.Evaluate(1), 0.0f, 1.0f), -15},
                          {1.5f, 110, -200 + 20 * std::clamp(guide->curveHeight.Evaluate(1.5f), 0.0f, 1.0f), -15}};
    for (const Case& c : cases) {
        const engine::Vec3 p = guide->SweepPosition(c.v);
        EXPECT_NEAR(p.x, c.x, 1e-3f) << "v " << c.v;
        EXPECT_NEAR(p.y, c.y, 1e-3f) << "v " << c.v;
        EXPECT_NEAR(UIGuideAim::SweepAngle(c.v), c.angle, 1e-3f) << "v " << c.v;
    }
    EXPECT_GT(hMid, h0) << "the hand rises along the sweep";
}

TEST_F(GuideAimTest, OnLevelOneTheHandSweepsFadesAndRepeatsWithTheGuideLineOnIt) {
    StartGame(1);
    engine::Node* node = GuideNode();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->ActiveSelf()) << "the first level shows the hint";
    const auto* line = node->GetBehaviour<engine::WorldText>();
    EXPECT_TRUE(line == nullptr || !line->Enabled()) << "no English line under the hand";
    UIGuideAim* guide = Guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->IsActiveAndEnabled());
    engine::Node* hand = guide->m_transHands;
    EXPECT_TRUE(Game()->balls->m_ballLine->GetNode()->ActiveSelf()) << "the guide line shows with the hand";

    Frames(1);
    const float startX = hand->LocalPosition().x;
    EXPECT_LT(startX, -100.0f);
    EXPECT_GT(hand->LocalEulerAngles().z, 14.0f);
    const engine::Vec2 lineLeft = Game()->balls->m_ballLine->Direction();
    Frames(60);
    EXPECT_NEAR(hand->LocalPosition().x, 110.0f, 1e-3f);
    EXPECT_NEAR(hand->LocalEulerAngles().z, -15.0f, 1e-3f);
    const engine::Vec2 lineRight = Game()->balls->m_ballLine->Direction();
    EXPECT_LT(lineLeft.x, 0.0f) << "the line leans the way the hand is";
    EXPECT_GT(lineRight.x, 0.0f);
    // Guide mode: one straight piece of at most 8 units, never a bounce.
    EXPECT_EQ(Game()->balls->m_ballLine->PointCount(), 2);

    auto* group = hand->GetBehaviour<engine::CanvasGroup>();
    Frames(30);
    EXPECT_LT(group->alpha, 0.9f) << "fading";
    EXPECT_GT(hand->LocalScale().x, 1.1f) << "and growing";
    Frames(32);
    EXPECT_LT(hand->LocalPosition().x, -100.0f) << "and from the left again";
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 1.0f);

    Game()->game->OnPointDown({1.0f, 1.0f, 0});
    EXPECT_FALSE(node->ActiveSelf()) << "the first touch ends the hint";
    EXPECT_FALSE(guide->m_coroutineMove.IsRunning());
}

TEST_F(GuideAimTest, LaterLevelsShowNoHand) {
    StartGame(2);
    EXPECT_FALSE(GuideNode()->ActiveSelf());
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->IsActiveAndEnabled());
}

}  // namespace
