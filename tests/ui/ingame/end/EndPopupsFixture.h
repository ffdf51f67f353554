#pragma once
// A level in play in the game scene as the window opens it (start-up, the shell's routes, the
// player's gems), with an outside video SDK whose answers the test gives by hand.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Profile.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "services/AdManager.h"
#include "services/IVideoAdSdk.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

namespace endtest {

class HandVideoSdk : public IVideoAdSdk {
public:
    void SetNotices(VideoAdNotices n) override { notices = std::move(n); }
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void Initialize() override {}
    void Load(const std::string&) override {}
    bool IsReady(const std::string&) const override { return true; }
    // Opens at once, as a filled video does.
    void Show(const std::string& id) override {
        shown.push_back(id);
        if (notices.displayed) notices.displayed(id);
    }
    // The player watched to the end: rewarded, then the video goes.
    void Watch() {
        notices.rewarded(shown.back());
        notices.hidden(shown.back());
    }
    // The player left early: the video goes with nothing.
    void Leave() { notices.hidden(shown.back()); }

    VideoAdNotices notices;
    std::vector<std::string> shown;
};

class EndPopupsFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Screen::SetSize(720, 1280);
        std::string error;
        ASSERT_TRUE(
            brickfall::RunStartSteps(brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true}), &error))
            << error;
        auto sdk = std::make_unique<HandVideoSdk>();
        video = sdk.get();
        AdManager::Instance().Init(std::move(sdk));
        video->notices.initialised(true);
        Frames(1);
    }
    void TearDown() override {
        AdManager::Instance().Shutdown();
        ShellFixture::TearDown();
    }
    // The game scene on `level`, waiting for the first aim.
    void Play(int level) {
        SetNextGameLevel(level);
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName));
        ASSERT_TRUE(RunUntilFirstAim());
        root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        ASSERT_NE(root, nullptr);
    }
    // Runs frames until the popup of class T is open and has finished opening; null otherwise.
    template <typename T>
    static T* OpenedPopup(int maxFrames = 240) {
        T* popup = nullptr;
        engine::HeadlessRunner::RunUntil(
            [&popup] {
                popup = UIManager::Instance().GetOpenPopup<T>();
                return popup != nullptr && popup->IsOpenComplete();
            },
            maxFrames);
        return popup != nullptr && popup->IsOpenComplete() ? popup : nullptr;
    }
    // Lays out every canvas of the scenes, as a drawn frame does (headless frames do not).
    static void Layout() {
        for (engine::Scene* scene :
             {engine::SceneManager::Get().Current(), &engine::SceneManager::Get().Persistent()}) {
            for (const auto& root : scene->Roots()) LayoutCanvases(*root);
        }
    }
    static void SetGems(int gems) { ProfileInPlay().data.user.userData.saveData->gem = gems; }
    static int Gems() { return ProfileInPlay().data.user.userData.saveData->gem; }
    // Every state the game entered from now on.
    void RecordStates() {
        m_states = std::make_shared<std::vector<GAME_STATE>>();
        auto states = m_states;
        m_stateSub = engine::Subscription(Controller::Ingame::m_eventChangeGameState,
                                          [states](GameStateChange c) { states->push_back(c.to); });
    }
    bool Entered(GAME_STATE state) const {
        return m_states && std::count(m_states->begin(), m_states->end(), state) > 0;
    }
    int Plays(SoundManager::SOUND_EFFECT_TYPE effect) const {
        const std::string path = SoundManager::EffectPath(effect);
        const auto& calls = recorder->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&path](const auto& c) { return c.what == "play" && c.path == path; }));
    }

    HandVideoSdk* video = nullptr;
    GameSceneRoot* root = nullptr;
    std::shared_ptr<std::vector<GAME_STATE>> m_states;
    static void LayoutCanvases(engine::Node& node) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* canvas = node.GetBehaviour<engine::Canvas>()) {
            canvas->Layout();
            return;
        }
        for (const auto& c : node.Children()) LayoutCanvases(*c);
    }
    engine::Subscription m_stateSub;
};

}  // namespace endtest
