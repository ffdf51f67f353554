#include "ui/shell/SceneGame.h"

#include "audio/SoundManager.h"
#include "game/level/IngameData.h"
#include "services/AdManager.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/Main.h"
#include "ui/shell/ShellRoutes.h"

namespace {
int g_nextLevel = 1;
}

void SetNextGameLevel(int level) { g_nextLevel = level; }
int NextGameLevel() { return g_nextLevel; }

void SceneGame::OnEnable() {
    SoundManager::Instance()->PlayBGM(SoundManager::SOUND_BGM_TYPE::INGAME);
    SceneBase::OnEnable();
    m_resumeSub = engine::Subscription(Main::ResumeNotice(), [this] { OnResume(); });
}

void SceneGame::OnDisable() {
    m_resumeSub.Reset();
    SceneBase::OnDisable();
}

void SceneGame::AndroidBackKey() { IngamePopupRoutes::Open(PopupRequest{kPauseRequest}); }

void SceneGame::OnResume() {
    // A game still in play pauses; one that has ended, or a return from our own outing, does not.
    const bool playing = static_cast<int>(Data::Play().m_state) <= static_cast<int>(GAME_STATE::RETRY);
    if (playing && AdManager::Instance().m_donShowPauseAds && !ShellRoutes::IsAnyPopupOpen()) {
        IngamePopupRoutes::Open(PopupRequest{kPauseRequest});
    }
}
