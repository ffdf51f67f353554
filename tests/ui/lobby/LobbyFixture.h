#pragma once
// The lobby as the window opens it, without a window: start-up, the progress a test sets, the
// scene at 720 x 1280, and a layout pass whenever a test needs the rectangles.

#include <functional>
#include <string>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/shell/ShellFixture.h"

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
        prepare();
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(SceneLobby::kSceneName));
        Layout();
        Frames(2);
        Layout();
        lobby = Find(SceneLobby::kSceneName)->GetBehaviour<SceneLobby>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->scroller, nullptr);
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
