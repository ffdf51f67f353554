#include "ui/shell/SceneLobby.h"

#include "audio/SoundManager.h"
#include "data/Data.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellScreen.h"

namespace {

// The table's "{0}" with `value` in its place.
std::string WithValue(std::string format, const std::string& value) {
    const std::size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace

void SceneLobby::BindTemplate(engine::UiBinder& bind) {
    m_btnPlay = bind.Get<engine::UiButton>("Play");
    m_textLevel = bind.Get<engine::UiText>("Level");
}

int SceneLobby::LevelToPlay() {
    const LevelData* open = Data::Level::GetLastOpenLevelData();
    return open != nullptr ? open->level : 1;
}

void SceneLobby::OnEnable() {
    SoundManager::Instance()->PlayBGM(SoundManager::SOUND_BGM_TYPE::LOBBY);
    SceneBase::OnEnable();
    Controller::User::CheckNewDate();
    if (m_textLevel != nullptr) {
        const std::string format = TranslateManager::Instance().GetTranslateText("Shell_Lobby_Level");
        m_textLevel->SetText(WithValue(format, std::to_string(LevelToPlay())));
    }
    if (m_btnPlay != nullptr) {
        m_playHandler = m_btnPlay->AddClickHandler([this] {
            OnClickPlay();
            return true;
        });
    }
}

void SceneLobby::OnDisable() {
    SceneBase::OnDisable();
    if (m_btnPlay != nullptr) m_btnPlay->RemoveClickHandler(m_playHandler);
    m_playHandler = 0;
}

void SceneLobby::AndroidBackKey() { ShellRoutes::OpenPopup(kExitPopup); }

void SceneLobby::OnClickPlay() {
    SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Button);
    SetNextGameLevel(LevelToPlay());
    ShellRoutes::SetScene(SceneGame::kSceneName);
}

void BuildSceneLobby(engine::Scene& scene) { ShellScreen::Build<SceneLobby>(scene, SceneLobby::kSceneName); }

std::vector<std::string> CheckSceneLobbyBinding(engine::Node& root) {
    engine::UiBinder bind(root, SceneLobby::kSceneName);
    SceneLobby lobby;
    lobby.BindTemplate(bind);
    return bind.Missing();
}
