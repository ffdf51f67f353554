// The game scene as built for the window: a touch through the touch manager aims and shoots, the
// shot comes back and the next aim is awaited from the new launch point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "BallStage.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "game/aim/TouchManager.h"
#include "game/balls/BallDirectionLine.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameScene.h"

class GameSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
        engine::SceneManager::Get().Register("SceneGame", [](engine::Scene& s) { BuildGameScene(s, 1); });
        engine::SceneManager::Get().LoadSceneNow("SceneGame");
        root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
    }
    TouchPointerData At(engine::Vec2 world) { return {engine::Camera::Main().WorldToScreen(world)}; }
    GameSceneRoot* root = nullptr;
};

TEST_F(GameSceneTest, ATouchAimsShootsAndTheNextAimStartsWhereTheBallsGathered) {
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(RunUntilFirstAim());
    EXPECT_EQ(root->balls->WaitCount(), 50u);
    const engine::Vec3 before = root->balls->StartPosition();
    TouchPointerData p = At({1.5f, 0.0f});
    root->touch->OnPointDown(&p);
    EXPECT_TRUE(root->balls->m_ballLine->GetNode()->ActiveSelf());
    Frames(2);
    root->touch->OnPointUp(&p);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    EXPECT_FALSE(root->balls->m_ballLine->GetNode()->ActiveSelf());
    const bool back = engine::HeadlessRunner::RunUntil(
        [] { return Data::Play().m_state == GAME_STATE::READY || Data::Play().m_state == GAME_STATE::CLEAR; }, 60 * 40);
    ASSERT_TRUE(back);
    EXPECT_NE(root->balls->StartPosition().x, before.x);
    EXPECT_GT(Data::Play().score, 0);
}

TEST_F(GameSceneTest, ATouchBelowTheCancelLineShootsNothing) {
    ASSERT_TRUE(RunUntilFirstAim());
    TouchPointerData down = At({1.0f, 0.0f});
    TouchPointerData up = At({1.0f, -5.5f});
    root->touch->OnPointDown(&down);
    root->touch->OnPointUp(&up);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST);
    EXPECT_EQ(root->balls->WaitCount(), 50u);
}

TEST_F(GameSceneTest, ALevelWithoutAMapSaysSoAndATapOpensLevelOne) {
    // Every level ships a map, so the resources here are the shipped ones with only level 1's.
    namespace fs = std::filesystem;
    const fs::path src = fs::path(BRICKFALL_SOURCE_DIR) / "resources";
    const fs::path dir = fs::temp_directory_path() / ("bf_one_map_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Table" / "Output");
    for (const auto& e : fs::directory_iterator(src)) {
        if (e.path().filename() != "Table") fs::create_symlink(e.path(), dir / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(src / "Table")) {
        if (e.path().filename() != "Output") fs::create_symlink(e.path(), dir / "Table" / e.path().filename());
    }
    fs::create_symlink(src / "Table" / "Output" / "level_0001.json", dir / "Table" / "Output" / "level_0001.json");
    engine::Resources::SetRoot(dir.string());
    IngameMeta::Get().levelRefused = [](int level) {
        GameSceneRoot::Find(*engine::SceneManager::Get().Current())->ShowRefused(level);
    };
    engine::SceneManager::Get().Register("SceneGame", [](engine::Scene& s) { BuildGameScene(s, 31); });
    engine::SceneManager::Get().LoadSceneNow("SceneGame");
    root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
    ASSERT_NE(root, nullptr);
    Frames(2);
    EXPECT_TRUE(root->IsRefused());
    EXPECT_EQ(root->RefusedLevel(), 31);
    EXPECT_FALSE(root->balls->GetNode()->ActiveInHierarchy()) << "no stray ball on the empty board";

    const engine::Vec2 p = engine::Camera::Main().WorldToScreen({0.0f, 0.0f});
    // Down and up within one frame, as a quick tap or a mouse click can arrive.
    engine::Input::Get().InjectScreen(engine::PointerPhase::Down, 0, p);
    engine::Input::Get().InjectScreen(engine::PointerPhase::Up, 0, p);
    ASSERT_TRUE(RunUntilFirstAim());
    EXPECT_EQ(Data::Play().level, 1);
    IngameMeta::Get().levelRefused = [](int) {};
    fs::remove_all(dir);
}

// The end of a level belongs to the end popups: a tap on the board neither leaves nor replays.
TEST_F(GameSceneTest, ATapAfterTheEndLeavesTheLevelWhereItIs) {
    for (const GAME_STATE end : {GAME_STATE::CLEAR, GAME_STATE::DIE}) {
        engine::SceneManager::Get().Register("SceneGame", [](engine::Scene& s) { BuildGameScene(s, 2); });
        engine::SceneManager::Get().LoadSceneNow("SceneGame");
        root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        ASSERT_TRUE(RunUntilFirstAim());
        Data::Play().m_state = end;
        const engine::Vec2 p = engine::Camera::Main().WorldToScreen({0.0f, 0.0f});
        engine::Input::Get().InjectScreen(engine::PointerPhase::Down, 0, p);
        engine::Input::Get().InjectScreen(engine::PointerPhase::Up, 0, p);
        Frames(30);
        EXPECT_EQ(GameSceneRoot::Find(*engine::SceneManager::Get().Current()), root) << "the scene was not rebuilt";
        EXPECT_EQ(Data::Play().m_state, end);
    }
}

// The danger warning says a brick stands one row above the death line; its marks must not sit
// on the bricks of the board (they hid the numbers of the outermost ones).
TEST_F(GameSceneTest, TheDangerWarningMarksLeaveEveryBrickCellFree) {
    engine::Node* alert = engine::SceneManager::Get().Current()->Find("AlertDie");
    ASSERT_NE(alert, nullptr);
    int marks = 0;
    for (const auto& child : alert->Children()) {
        const auto* s = child->GetBehaviour<engine::Sprite>();
        if (s == nullptr) continue;
        ++marks;
        const engine::Vec3 p = child->Position();
        const float markBottom = p.y - s->sizeWorld.y * 0.5f;
        // Rows 1 and up are where bricks stand while the warning shows; row 0 is empty then.
        const float rowOneBottom = GameLayout::kBoardOrigin.y + 0.65f - GameLayout::kHalfCell;
        EXPECT_LE(p.y + s->sizeWorld.y * 0.5f, rowOneBottom + 1e-4f) << child->Name();
        EXPECT_GE(markBottom, GameLayout::kBallRootY) << "over the gathered balls";
    }
    EXPECT_EQ(marks, 2);
}
