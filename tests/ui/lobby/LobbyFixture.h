#pragma once
// The lobby as the window opens it, without a window: start-up, the progress a test sets, the
// scene at 720 x 1280, and a layout pass whenever a test needs the rectangles.

#include <cmath>
#include <functional>
#include <string>

#include "data/Data.h"
#include "data/GameTypes.h"
#include "data/SaveRecords.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScrollView.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyPath.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/lobby/UILevelItem.h"
#include "ui/lobby/UILevelScrollItem.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

class LobbyFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Screen::SetSize(720, 1280);
    }
    // Starts up as the window does, lets `prepare` set the progress, then opens the lobby.
    void OpenLobby(const std::function<void()>& prepare) {
        std::string error;
        ASSERT_TRUE(
            brickfall::RunStartSteps(brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true}), &error))
            << error;
        BindWindowHooks();
        prepare();
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(SceneLobby::kSceneName));
        Layout();
        Frames(2);
        // A fresh lobby opens today's bonus by itself; these tests want the lobby alone.
        UIManager::Instance().CloseAllPopup();
        Layout();
        lobby = Find(SceneLobby::kSceneName)->GetBehaviour<SceneLobby>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->scroller, nullptr);
    }
    // The rules reach the translation and the sound as the window's start-up wires them.
    static void BindWindowHooks() {
        RuleHooks& hooks = Controller::Hooks();
        hooks.setLanguage = [](int language) {
            TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(language));
        };
        hooks.setChangeFont = [](bool changing) { TranslateManager::Instance().SetChangeFont(changing); };
        hooks.muteBgm = [](bool mute) { SoundManager::Instance()->MuteBGM(mute); };
        hooks.muteSfx = [](bool mute) { SoundManager::Instance()->SetMuteSFX(mute); };
    }
    // The scene's canvases and the popups' (in the persistent layer).
    static void Layout() {
        for (engine::Scene* scene :
             {engine::SceneManager::Get().Current(), &engine::SceneManager::Get().Persistent()}) {
            for (const auto& root : scene->Roots()) {
                if (auto* canvas = root->GetBehaviourInChildren<engine::Canvas>()) canvas->Layout();
            }
        }
    }

    // Levels below `open` won with two stars, `open` open, the rest closed.
    static void Progress(int open) {
        for (LevelData& level : ProfileInPlay().data.level.levelDatas) {
            SaveLevel& save = *level.saveData;
            save.state = ToInt(level.level < open    ? LEVEL_STATE::COMPLETE
                               : level.level == open ? LEVEL_STATE::OPEN
                                                     : LEVEL_STATE::CLOSE);
            save.star = level.level < open ? 2 : 0;
        }
    }
    int ViewRows() const {
        const float h = lobby->scroller->GetNode()->GetBehaviour<engine::UiRect>()->Computed().height;
        return static_cast<int>(std::ceil(h / LobbyPath::kRowHeight)) + 1;
    }
    UILevelScrollItem* Row(int index) const {
        engine::Node* node = lobby->scroller->RowNode(index);
        return node != nullptr ? node->GetBehaviour<UILevelScrollItem>() : nullptr;
    }
    // The level button showing `level` in its row (rows run both ways, mirrored in Arabic).
    UILevelItem* Item(int level) const {
        const int row = LobbyPath::RowOfLevel(MetaConst::levelCount, level);
        UILevelScrollItem* r = Row(row);
        if (r == nullptr) return nullptr;
        const int k = (level - 1) % LobbyPath::kLevelsPerRow;
        return r->m_arrayLevelItem[LobbyPath::SlotOfEntry(row, k, LobbyRtl::IsRightToLeft())];
    }

    SceneLobby* lobby = nullptr;
};
