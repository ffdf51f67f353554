#pragma once
// The shell as the window runs it, without a window: the packaged resources, memory
// preferences, a device locale, a recording sound output in the persistent layer, the shell's
// scenes and the application driver.

#include <string>
#include <vector>

#include "app/StartOrder.h"
#include "audio/SoundManager.h"
#include "data/MetaFixture.h"
#include "engine/app/Engine.h"
#include "engine/audio/RecorderOutput.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "game/content/DataBrick.h"
#include "game/level/IngameMeta.h"
#include "ui/ShellScenes.h"
#include "ui/shell/Main.h"
#include "ui/shell/SceneIntro.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/UIManager.h"
#include "util/EasingNames.h"

class ShellFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        engine::Engine::Get().Reset();
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
        engine::UiTemplateLibrary::Get().Clear();
        Util::RegisterEasingNames();
        auto rec = std::make_unique<engine::RecorderOutput>();
        recorder = rec.get();
        sound = SoundManager::Instance();  // no scene yet: it lives in the persistent layer
        sound->SetOutput(std::move(rec));
        RegisterShellScenes();
        main = engine::SceneManager::Get().Persistent().CreateNode("Main")->AddBehaviour<Main>();
        // The save point PrepareStart installs before the intro runs.
        SaveLifecycle::Install(profile());
    }
    void TearDown() override {
        SceneIntro::NextConfig() = {};
        ShellRoutes::Reset();
        engine::Engine::Get().Reset();
        engine::UiTemplateLibrary::Get().Clear();
        IngameMeta::Get() = IngameMeta{};
        Data::Brick::Clear();
        engine::SetTextRasterizer(nullptr);
        MetaFixture::TearDown();
    }
    // The screens take a new profile as a new process's would.
    void ProfileReplaced() override {
        if (UIManager::Exists()) UIManager::Instance().SetProfile(profile());
    }
    // Start-up as the window runs it, each step's name noted in `trace`.
    void StartThroughIntro(const std::string& directScene = "") {
        SceneIntro::Config& c = SceneIntro::NextConfig();
        c.steps = brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true});
        for (auto& step : c.steps) {
            auto run = step.run;
            const std::string name = step.name;
            step.run = [this, run, name](std::string* e) {
                trace.push_back(name);
                return run(e);
            };
        }
        c.directScene = directScene;
        c.onFailed = [this](const std::string& e) { failure = e; };
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("SceneIntro"));
    }
    void StartUpAndLoad(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(
            brickfall::RunStartSteps(brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true}), &error))
            << error;
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(scene));
        Frames(2);
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) { engine::HeadlessRunner::RunFrames(n, dt); }
    static std::string SceneName() {
        engine::Scene* s = engine::SceneManager::Get().Current();
        return s != nullptr ? s->Name() : "";
    }
    static engine::Node* Find(const std::string& name) {
        for (const auto& root : engine::SceneManager::Get().Current()->Roots()) {
            if (engine::Node* n = root->Name() == name ? root.get() : root->Find(name)) return n;
        }
        return nullptr;
    }

    engine::RecorderOutput* recorder = nullptr;
    SoundManager* sound = nullptr;
    Main* main = nullptr;
    std::vector<std::string> trace;
    std::string failure;
};
