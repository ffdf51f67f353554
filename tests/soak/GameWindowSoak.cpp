// The game in a window (dummy video driver): a level opens, a touch aims and releases, the shot
// flies and the game comes back ready, all through the window's own frame loop and input.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/app/WindowApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/balls/BallDirectionLine.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "support/EngineFixture.h"

TEST(GameWindowSoak, ALevelIsPlayedWithTheMouse) {
    engine::Engine::Get().Reset();
    engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
    {
        engine::WindowApp app;
        ASSERT_TRUE(app.Open({}));
        engine::SceneManager::Get().Register("game", [](engine::Scene& s) { BuildGameScene(s, 3); });
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("game"));
        GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        ASSERT_NE(root, nullptr);
        int frames = 0;
        while (Data::Play().m_state != GAME_STATE::FIRST && frames++ < 600) app.Frame(1.0f / 60.0f);
        ASSERT_EQ(Data::Play().m_state, GAME_STATE::FIRST);

        const engine::Camera& cam = engine::Camera::Main();
        const engine::Vec2 aim = cam.WorldToScreen({1.0f, 0.0f});
        engine::Input::Get().InjectScreen(engine::PointerPhase::Down, 0, aim);
        app.Frame(1.0f / 60.0f);
        EXPECT_TRUE(root->balls->m_ballLine->GetNode()->ActiveSelf()) << "the guide shows while aiming";
        engine::Input::Get().InjectScreen(engine::PointerPhase::Drag, 0, aim + engine::Vec2{40, 0});
        app.Frame(1.0f / 60.0f);
        engine::Input::Get().InjectScreen(engine::PointerPhase::Up, 0, aim + engine::Vec2{40, 0});
        app.Frame(1.0f / 60.0f);
        EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
        frames = 0;
        while (Data::Play().m_state != GAME_STATE::READY && Data::Play().m_state != GAME_STATE::CLEAR &&
               frames++ < 3600) {
            app.Frame(1.0f / 60.0f);
        }
        EXPECT_TRUE(Data::Play().m_state == GAME_STATE::READY || Data::Play().m_state == GAME_STATE::CLEAR);
        engine::Engine::Get().Reset();
    }
    engine::WindowApp::ShutDownPlatform();
}
