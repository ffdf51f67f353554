#pragma once
// The game's entry to the platform's game service: forwards every operation to the one
// IGameService in use, and clears the resume flag before it sends the player to the service's
// own screens. Before Init every operation answers "no" safely.

#include <memory>

#include "services/IGameService.h"

class GameServiceManager {
public:
    using SaveDataValid = ::SaveDataValid;
    using Bytes = IGameService::Bytes;

    static GameServiceManager& Instance();

    // Start-up: `service` (null: the desktop stand-in beside the preferences) is initialised.
    void Init(std::unique_ptr<IGameService> service = nullptr);
    void Shutdown();
    IGameService* Service() { return m_gameService.get(); }

    SaveDataValid GetSaveDataValid() const;
    int AddEventChangeLogin(std::function<void(bool)> action);
    void RemoveEventChangeLogin(int id);
    int AddEventChangeSaveFile(std::function<void(SaveDataValid)> action);
    void RemoveEventChangeSaveFile(int id);
    bool IsLogin() const;
    void Login(std::function<void(bool)> onResult = {}, std::function<void()> onCompleteSaveFile = {});
    void Logout();
    void ReportAchievemnet(const std::string& id);
    void ShowAchievement();
    void ReportLeaderboard(std::int64_t score, const std::string& id);
    void ShowLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void SaveData(Bytes data, std::function<void(bool)> onResult);
    void LoadData(std::function<void(bool, Bytes)> onResult);

private:
    std::unique_ptr<IGameService> m_gameService;
};
