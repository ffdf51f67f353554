// The automatic player on real levels: shots end, the same seed replays the same game.
#include <gtest/gtest.h>

#include "BallStage.h"
#include "engine/res/Resources.h"
#include "game/bot/AutoPlayer.h"
#include "game/scene/GameScene.h"

class AutoPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
    }
};

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame) {
    const AutoplayResult a = PlayLevel(1, 7, 3);
    engine::Engine::Get().Reset();
    const AutoplayResult b = PlayLevel(1, 7, 3);
    ASSERT_FALSE(a.result.empty());
    EXPECT_GT(a.shots, 0);
    EXPECT_EQ(AutoplayJson(a, 0), AutoplayJson(b, 0));
}

TEST_F(AutoPlayerTest, ShotsEndAndBallsStayOnTheBoard) {
    int worst = 0;
    float longest = 0;
    const AutoplayResult r = PlayLevel(2, 3, 4, [&](GameSceneRoot& root, AutoPlayer& player) {
        for (GameBallItem* b : root.balls->ShotBalls()) {
            const engine::Vec3 p = b->GetNode()->Position();
            if (p.x < GameLayout::kLeftWall || p.x > GameLayout::kRightWall || p.y > GameLayout::kTopWall ||
                p.y < GameLayout::kEndLine - 0.2f) {
                ++worst;
            }
        }
        longest = std::max(longest, player.ShotSeconds());
    });
    EXPECT_EQ(worst, 0);
    EXPECT_GT(r.shots, 0);
    EXPECT_LT(longest, AutoPlayer::kRecallAfterSec + 1.0f);
    std::printf("%s\n", AutoplayJson(r, 0).c_str());
}
