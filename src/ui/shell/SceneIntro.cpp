#include "ui/shell/SceneIntro.h"

#include "audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiBinder.h"
#include "rules/Controller.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellScreen.h"

SceneIntro::Config& SceneIntro::NextConfig() {
    static Config config;
    return config;
}

void SceneIntro::Awake() {
    engine::platform::KeepRunningInBackground();
    engine::Input::Get().SetMultiTouch(false);
    engine::platform::RequestFrameRate(kFrameRate);
    engine::platform::KeepScreenOn();
}

void SceneIntro::Start() { StartSequence(IntroSequence()); }

engine::Sequence SceneIntro::IntroSequence() {
    if (m_objLogo) m_objLogo->SetActive(false);
    const Config config = NextConfig();
    std::string error;
    if (!brickfall::RunStartSteps(config.steps, &error)) {
        m_phase = PHASE::FAILED;
        if (config.onFailed) config.onFailed(error);
        co_return;
    }
    co_await engine::NextFrame();
    if (!config.directScene.empty()) {
        m_phase = PHASE::DONE;
        ShellRoutes::SetScene(config.directScene);
        co_return;
    }
    m_phase = PHASE::LOGO;
    if (m_objLogo) m_objLogo->SetActive(true);
    if (m_animLogo != nullptr) m_animLogo->Play("Logo");
    SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::QuillonJingle);
    while (m_animLogo != nullptr && m_animLogo->IsActiveAndEnabled() && m_animLogo->NormalizedTime() < 1.0f) {
        co_await engine::NextFrame();
    }
    m_phase = PHASE::WAIT;
    co_await engine::WaitScaledSeconds(kWaitAfterLogoSec);
    m_phase = PHASE::DONE;
    const bool owed = Controller::User::IsCheckEUTerm() || Controller::User::IsCheckKRTerm();
    ShellRoutes::SetScene(owed ? "SceneTerm" : "SceneLobby");
}

void BuildSceneIntro(engine::Scene& scene) {
    engine::Node* root = ShellScreen::Place(scene, "SceneIntro");
    auto* intro = scene.CreateNode("Intro")->AddBehaviour<SceneIntro>();
    if (root == nullptr) return;
    engine::UiBinder bind(*root, "SceneIntro");
    intro->SetLogo(bind.Child("Logo"), bind.Get<engine::UiAnimator>(""));
    bind.ReportMissing();
    root->SetActive(true);
}
