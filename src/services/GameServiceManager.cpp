#include "services/GameServiceManager.h"

#include "services/AdManager.h"
#include "services/GameServiceDesktop.h"

namespace {

// The game is about to send the player to the service's own screen: coming back is no pause.
void LeavingForTheService() { AdManager::Instance().m_donShowPauseAds = false; }

}  // namespace

GameServiceManager& GameServiceManager::Instance() {
    // Never destroyed, like the other service managers.
    static GameServiceManager* manager = new GameServiceManager();
    return *manager;
}

void GameServiceManager::Init(std::unique_ptr<IGameService> service) {
    m_gameService =
        service ? std::move(service) : std::make_unique<GameServiceDesktop>(GameServiceDesktop::DefaultFolder());
    m_gameService->Init();
}

void GameServiceManager::Shutdown() { m_gameService.reset(); }

SaveDataValid GameServiceManager::GetSaveDataValid() const {
    return m_gameService ? m_gameService->GetSaveDataValid() : SaveDataValid{};
}

int GameServiceManager::AddEventChangeLogin(std::function<void(bool)> action) {
    return m_gameService ? m_gameService->AddEventChangeLogin(std::move(action)) : 0;
}

void GameServiceManager::RemoveEventChangeLogin(int id) {
    if (m_gameService) m_gameService->RemoveEventChangeLogin(id);
}

int GameServiceManager::AddEventChangeSaveFile(std::function<void(SaveDataValid)> action) {
    return m_gameService ? m_gameService->AddEventChangeSaveFile(std::move(action)) : 0;
}

void GameServiceManager::RemoveEventChangeSaveFile(int id) {
    if (m_gameService) m_gameService->RemoveEventChangeSaveFile(id);
}

bool GameServiceManager::IsLogin() const { return m_gameService && m_gameService->IsLogin(); }

void GameServiceManager::Login(std::function<void(bool)> onResult, std::function<void()> onCompleteSaveFile) {
    LeavingForTheService();
    if (m_gameService) {
        m_gameService->Login(std::move(onResult), std::move(onCompleteSaveFile));
        return;
    }
    if (onResult) onResult(false);
    if (onCompleteSaveFile) onCompleteSaveFile();
}

void GameServiceManager::Logout() {
    if (m_gameService) m_gameService->Logout();
}

void GameServiceManager::ReportAchievemnet(const std::string& id) {
    if (m_gameService) m_gameService->ReportAchievemnet(id);
}

void GameServiceManager::ShowAchievement() {
    LeavingForTheService();
    if (m_gameService) m_gameService->ShowAchievement();
}

void GameServiceManager::ReportLeaderboard(std::int64_t score, const std::string& id) {
    if (m_gameService) m_gameService->ReportLeaderboard(score, id);
}

void GameServiceManager::ShowLeaderboard() {
    LeavingForTheService();
    if (m_gameService) m_gameService->ShowLeaderboard();
}

void GameServiceManager::ShowLeaderboard(const std::string& id) {
    LeavingForTheService();
    if (m_gameService) m_gameService->ShowLeaderboard(id);
}

void GameServiceManager::SaveData(Bytes data, std::function<void(bool)> onResult) {
    if (m_gameService) {
        m_gameService->SaveData(std::move(data), std::move(onResult));
    } else if (onResult) {
        onResult(false);
    }
}

void GameServiceManager::LoadData(std::function<void(bool, Bytes)> onResult) {
    if (m_gameService) {
        m_gameService->LoadData(std::move(onResult));
    } else if (onResult) {
        onResult(false, {});
    }
}
