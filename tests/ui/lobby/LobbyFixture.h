#pragma once
// The lobby as the window opens it, without a window: start-up, the progress a test sets, the
// scene at 720 x 1280, and a layout pass whenever a test needs the rectangles.

#include <functional>
#include <string>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/SceneLobby.h"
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

    SceneLobby* lobby = nullptr;
};
