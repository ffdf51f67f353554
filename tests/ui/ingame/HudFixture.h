#pragma once
// A game scene with its head-up display as the window opens it: start-up, the progress a test
// sets, the level at its first aim, the HUD's parts at hand and a layout pass on demand.

#include <functional>
#include <string>

#include "data/Profile.h"
#include "engine/render/Camera.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/hud/UIIngameBottom.h"
#include "ui/ingame/hud/UIIngameItem.h"
#include "ui/ingame/hud/UIIngameTop.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/shell/SceneGame.h"

class HudFixture : public LobbyFixture {
protected:
    void TearDown() override {
        SetNextGameLevel(1);
        LobbyFixture::TearDown();
    }
    // Starts up, lets `prepare` set the progress, opens `level` and waits for its first aim.
    void OpenLevel(
        int level, const std::function<void()>& prepare = [] {}) {
        std::string error;
        ASSERT_TRUE(
            brickfall::RunStartSteps(brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true}), &error))
            << error;
        BindWindowHooks();
        prepare();
        SetNextGameLevel(level);
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName));
        ASSERT_TRUE(RunUntilFirstAim());
        root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        ASSERT_NE(root, nullptr);
        top = Hud<UIIngameTop>();
        bottom = Hud<UIIngameBottom>();
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        Layout();
    }
    template <typename T>
    static T* Hud() {
        for (const auto& r : engine::SceneManager::Get().Current()->Roots()) {
            if (T* t = r->GetBehaviourInChildren<T>()) return t;
        }
        return nullptr;
    }
    // Aims up and to the left and lets go: the balls fly.
    void Shoot() {
        TouchPointerData p{engine::Camera::Main().WorldToScreen({-2.0f, 3.0f})};
        root->touch->OnPointDown(&p);
        Frames(2);
        root->touch->OnPointUp(&p);
        ASSERT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    }
    static bool RunUntilState(GAME_STATE state, int frames = 60 * 60) {
        return engine::HeadlessRunner::RunUntil([state] { return Data::Play().m_state == state; }, frames);
    }
    static void SetGems(int gems) { ProfileInPlay().data.user.userData.saveData->gem = gems; }
    static int Gems() { return ProfileInPlay().data.user.userData.saveData->gem; }
    static void SetItemCount(ITEM_TYPE type, int count) {
        ProfileInPlay().data.item.GetItemData(static_cast<int>(type))->saveData->count = count;
    }
    UIIngameItem* Item(ITEM_TYPE type) const { return bottom->m_arrayBtnItems[static_cast<int>(type)]; }

    GameSceneRoot* root = nullptr;
    UIIngameTop* top = nullptr;
    UIIngameBottom* bottom = nullptr;
};
