// Each game scene owns its level in play: a new game starts from fresh figures, whatever the
// game before it left behind, and leaving the game returns to the stand-in.
#include <gtest/gtest.h>

#include "BallStage.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"

class LevelInPlayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
        auto& scenes = engine::SceneManager::Get();
        scenes.Register("SceneGame", [](engine::Scene& s) { BuildGameScene(s, 2); });
    }
};

TEST_F(LevelInPlayTest, EachGameSceneStartsFromItsOwnFreshFigures) {
    Data::LevelInPlay* standIn = &Data::Play();
    auto& scenes = engine::SceneManager::Get();
    ASSERT_TRUE(scenes.LoadSceneNow("SceneGame"));
    GameSceneRoot* first = GameSceneRoot::Find(*scenes.Current());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&Data::Play(), first->play.get());
    EXPECT_EQ(Data::Play().level, 2);
    ASSERT_TRUE(RunUntilFirstAim());
    // Figures the start of a game does not set itself.
    Data::Play().roundGem = 7;
    Data::Play().gemCount = 3;

    ASSERT_TRUE(scenes.LoadSceneNow("SceneGame"));
    GameSceneRoot* second = GameSceneRoot::Find(*scenes.Current());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&Data::Play(), second->play.get());
    EXPECT_EQ(Data::Play().roundGem, 0);
    EXPECT_EQ(Data::Play().gemCount, 0);
    EXPECT_FALSE(Data::Play().board.m_listMissionBrick.empty());

    engine::Engine::Get().Reset();
    EXPECT_EQ(&Data::Play(), standIn);
}
