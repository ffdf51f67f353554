#pragma once
// The platform's game service as the game uses it: sign-in, achievements, leaderboards and one
// cloud saved game. Results arrive through the given actions, on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DateTime.h"

// Whether a cloud snapshot has been opened (and exists), and its last-modified time (or the time
// of the last reset).
struct SaveDataValid {
    bool isValid = false;
    DateTime dateTime;
};

// Handlers by token, called in the order added; removing one while they run is safe.
template <typename... Args>
class ActionList {
public:
    int Add(std::function<void(Args...)> action) {
        m_actions.push_back({++m_lastId, std::move(action)});
        return m_lastId;
    }
    void Remove(int id) {
        std::erase_if(m_actions, [id](const Entry& e) { return e.id == id; });
    }
    void Invoke(Args... args) const {
        const std::vector<Entry> copy = m_actions;
        for (const Entry& e : copy) e.action(args...);
    }

private:
    struct Entry {
        int id;
        std::function<void(Args...)> action;
    };
    std::vector<Entry> m_actions;
    int m_lastId = 0;
};

class IGameService {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IGameService() = default;
    virtual SaveDataValid GetSaveDataValid() const = 0;
    virtual void Init() = 0;
    virtual int AddEventChangeLogin(std::function<void(bool)> action) = 0;
    virtual void RemoveEventChangeLogin(int id) = 0;
    virtual int AddEventChangeSaveFile(std::function<void(SaveDataValid)> action) = 0;
    virtual void RemoveEventChangeSaveFile(int id) = 0;
    virtual bool IsLogin() const = 0;
    // `onResult` then, signed in, the snapshot is opened before `onCompleteSaveFile`; signed out,
    // `onCompleteSaveFile` runs at once.
    virtual void Login(std::function<void(bool)> onResult, std::function<void()> onCompleteSaveFile) = 0;
    virtual void Logout() = 0;
    virtual void ReportAchievemnet(const std::string& id) = 0;
    virtual void ShowAchievement() = 0;
    virtual void ReportLeaderboard(std::int64_t score, const std::string& id) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowLeaderboard(const std::string& id) = 0;
    virtual void SaveData(Bytes data, std::function<void(bool)> onResult) = 0;
    virtual void LoadData(std::function<void(bool, Bytes)> onResult) = 0;
};
