// The hint: the expert player's next shot, asked for without changing the game, and the very
// shot the expert player then takes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BallStage.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "game/bot/AimHint.h"
#include "game/bot/AutoPlayer.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

namespace {

// Everything a hint must leave alone: cells and their points, the balls, the score, the state.
struct HintGameFigures {
    std::vector<int> cells;
    std::vector<engine::Vec3> balls;
    int score = 0;
    int splash = 0;
    GAME_STATE state = GAME_STATE::NONE;
    bool operator==(const HintGameFigures&) const = default;

    static HintGameFigures Of(const GameSceneRoot& root) {
        HintGameFigures f;
        for (int x = 0; x < ConstData::mapX; ++x) {
            for (int y = 0; y < ConstData::mapY; ++y) {
                GameTileData* t = root.play->board.Tile(x, y);
                f.cells.push_back(t == nullptr ? -1 : static_cast<int>(t->kind));
                if (t != nullptr && t->AsBrick() != nullptr) f.cells.push_back(t->AsBrick()->hp);
            }
        }
        for (GameBallItem* b : root.balls->ShotBalls()) f.balls.push_back(b->GetNode()->Position());
        f.balls.push_back(root.balls->StartPosition());
        f.score = root.play->score;
        f.splash = root.play->splashEnergyCount;
        f.state = root.play->m_state;
        return f;
    }
};

class HintTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
    }
};

}  // namespace

TEST_F(HintTest, AskingLeavesTheGameAsItWasAndNamesTheShotTheExpertTakes) {
    // Level 18: random turns and events; the hint is asked for before each of three shots.
    engine::Random::Game().Seed(7);
    engine::SceneManager::Get().Register("SceneGame", [](engine::Scene& s) { BuildGameScene(s, 18); });
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("SceneGame"));
    GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
    ASSERT_NE(root, nullptr);
    AutoPlayer player(*root, 3);
    int asked = 0;
    for (int frame = 0; frame < 60 * 120 && !player.Done(); ++frame) {
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        const GAME_STATE s = root->play->m_state;
        if (s == GAME_STATE::READY || s == GAME_STATE::FIRST) {
            const HintGameFigures before = HintGameFigures::Of(*root);
            const engine::Random generator = engine::Random::Game();
            const AimHint hint = ComputeAimHint(*root->game);
            const AimHint again = ComputeAimHint(*root->game);
            ASSERT_TRUE(hint.isValid);
            EXPECT_EQ(HintGameFigures::Of(*root), before);
            engine::Random a = generator, b = engine::Random::Game();
            EXPECT_EQ(a.NextU64(), b.NextU64()) << "the hint drew from the game's generator";
            EXPECT_EQ(again.direction, hint.direction);
            EXPECT_NEAR(hint.direction.Length(), 1.0f, 1e-5f);
            ASSERT_GE(hint.path.size(), 2u);
            EXPECT_EQ(hint.path.front(), root->balls->StartPosition().XY());
            // The expert, drawing the same values, aims where the hint pointed.
            const engine::Vec3 target = player.ChooseTarget(root->balls->StartPosition());
            engine::Random::Game() = generator;
            const engine::Vec2 aimed = (target - root->balls->StartPosition()).XY().Normalized();
            EXPECT_NEAR(aimed.x, hint.direction.x, 1e-5f);
            EXPECT_NEAR(aimed.y, hint.direction.y, 1e-5f);
            ++asked;
        } else if (s == GAME_STATE::SHOT) {
            EXPECT_FALSE(ComputeAimHint(*root->game).isValid) << "no hint while the balls fly";
        }
        player.Tick(1.0f / 60.0f);
    }
    EXPECT_GE(asked, 3);
}
