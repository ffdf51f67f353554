#pragma once
// The desktop stand-in for the platform's game service. Its "cloud" is a folder of its own beside
// the preferences folder (so deleting the preferences and loading from the cloud restores
// progress), or memory when there is no folder. It signs in at once; tests can make the sign-in
// fail or be slow. Results come one frame (or the sign-in delay) later, as an SDK's would.

#include <set>
#include <string>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "services/IGameService.h"

class GameServiceDesktop : public IGameService {
public:
    static constexpr const char* kSaveName = "saveFile";

    // `cloudFolder` ends with '/'; empty keeps the cloud in memory.
    explicit GameServiceDesktop(std::string cloudFolder);
    ~GameServiceDesktop() override;
    // "<preferences folder>-cloud/" when the preferences are a folder, else "".
    static std::string DefaultFolder();

    SaveDataValid GetSaveDataValid() const override { return m_saveDataValid; }
    void Init() override;
    int AddEventChangeLogin(std::function<void(bool)> action) override {
        return m_eventChangeLogin.Add(std::move(action));
    }
    void RemoveEventChangeLogin(int id) override { m_eventChangeLogin.Remove(id); }
    int AddEventChangeSaveFile(std::function<void(SaveDataValid)> action) override {
        return m_eventChangeSaveFile.Add(std::move(action));
    }
    void RemoveEventChangeSaveFile(int id) override { m_eventChangeSaveFile.Remove(id); }
    bool IsLogin() const override { return m_isLogin; }
    void Login(std::function<void(bool)> onResult, std::function<void()> onCompleteSaveFile) override;
    void Logout() override;
    void ReportAchievemnet(const std::string& id) override;
    void ShowAchievement() override;
    void ReportLeaderboard(std::int64_t score, const std::string& id) override;
    void ShowLeaderboard() override;
    void ShowLeaderboard(const std::string& id) override;
    void SaveData(Bytes data, std::function<void(bool)> onResult) override;
    void LoadData(std::function<void(bool, Bytes)> onResult) override;

    // Tests: sign-ins fail while on; each takes `sec` of real time (the settings' value by default).
    void SetFailLogin(bool fail) { m_failLogin = fail; }
    void SetLoginSeconds(float sec) { m_loginSec = sec; }
    const std::set<std::string>& UnlockedAchievements() const { return m_achievements; }
    const std::string& CloudFolder() const { return m_folder; }

private:
    struct Snapshot {
        bool exists = false;
        Bytes data;
        DateTime modified;
        std::string description;
    };

    void Later(float sec, std::function<void()> action);
    // Opens "saveFile" (made empty when missing); then `next`. A failed open ends here.
    void OpenSnapshot(const std::function<void()>& next);
    void SetSaveDataValid(SaveDataValid valid);
    bool ReadSnapshot(Snapshot* out) const;
    bool WriteSnapshot(const Snapshot& snapshot);
    void WriteAchievements() const;
    static engine::Sequence After(float sec, std::function<void()> action);

    std::string m_folder;
    Snapshot m_memory;      // the cloud without a folder
    bool m_opened = false;  // saveGameData: a snapshot has been opened
    bool m_isLogin = false;
    bool m_failLogin = false;
    float m_loginSec = 0.0f;
    SaveDataValid m_saveDataValid;
    std::set<std::string> m_achievements;
    std::set<std::string> m_pendingAchievements;  // reported while signed out
    ActionList<bool> m_eventChangeLogin;
    ActionList<SaveDataValid> m_eventChangeSaveFile;
    std::vector<engine::SequenceHandle> m_running;
};
