// Pictures of a real game for review: a level after the fly-in, in the middle of a shot, and
// aiming with the golden guide. Written to <build>/shots/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/app/OffscreenFrame.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "support/EngineFixture.h"

class GameScreenshots : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
        std::filesystem::create_directories(m_dir);
    }
    GameSceneRoot* Open(int level) {
        auto& scenes = engine::SceneManager::Get();
        scenes.Register("game", [level](engine::Scene& s) { BuildGameScene(s, level); });
        if (!scenes.LoadSceneNow("game")) return nullptr;
        GameSceneRoot* root = GameSceneRoot::Find(*scenes.Current());
        engine::HeadlessRunner::RunUntil([] { return Data::Play().m_state == GAME_STATE::FIRST; }, 600);
        return root;
    }
    bool Shot(const std::string& name) { return engine::OffscreenFrame::RenderToPng(m_dir + name, 720, 1280, 1); }
    std::string m_dir = BRICKFALL_BINARY_DIR "/shots/";
};

TEST_F(GameScreenshots, StartMiddleOfAShotAndGoldenAim) {
    GameSceneRoot* root = Open(8);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(Data::Play().m_state, GAME_STATE::FIRST);
    EXPECT_TRUE(Shot("level8_start.png"));

    root->balls->SetActiveDirectionLine(true);
    root->balls->SetDirectLine({1.6f, 0.0f, 0}, false);
    Frames(1);
    EXPECT_TRUE(Shot("level8_aim.png"));

    Controller::Ingame::SetGoldenAim(Data::Play(), true);
    root->balls->SetGuideLineLength();
    root->balls->SetDirectLine({-1.2f, 0.0f, 0}, false);
    Frames(1);
    EXPECT_TRUE(Shot("level8_golden_aim.png"));
    Controller::Ingame::SetGoldenAim(Data::Play(), false);
    root->balls->SetGuideLineLength();
    root->balls->SetActiveDirectionLine(false);

    root->balls->ShotBall({1.0f, 0.0f, 0});
    Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    Frames(75);
    EXPECT_TRUE(Shot("level8_mid_shot.png"));
}
