#pragma once
// The shell with a game scene of a chosen level running, and the in-game popups it routes.

#include "engine/scene/SceneManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"
#include "text/TranslateManager.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

class NoticesFixture : public ShellFixture {
protected:
    void TearDown() override {
        SetNextGameLevel(1);
        ShellFixture::TearDown();
    }
    // A game of `level` waiting for its first aim.
    void StartGame(int level) {
        SetNextGameLevel(level);
        StartUpAndLoad(SceneGame::kSceneName);
        ASSERT_TRUE(RunUntilFirstAim());
    }
    static GameSceneRoot* Game() { return GameSceneRoot::Find(*engine::SceneManager::Get().Current()); }
    static std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }
    static const UIManager::PopupData& Top() { return UIManager::Instance().m_listOpenPopup.back(); }
    // The shipped popups open over 0.28 s and close over 0.2 s.
    static void OpenShipped() { Frames(24); }
    static void CloseShipped() { Frames(18); }
};
