#pragma once
// Save: the player's documents, each bound to a preference key in Save.cpp; loaded once at
// start-up, written on background, quit and level end, and partly packed into the cloud snapshot.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"

namespace Save {

namespace Achievement {
inline std::deque<SaveAchievement> saveAchievements;
SaveAchievement& GetSaveAchievement(int index);  // appends a fresh record when missing
}  // namespace Achievement
namespace Ball {
inline std::deque<SaveBall> saveBalls;
SaveBall& GetSaveBall(int index);
}  // namespace Ball
namespace DailyBonus {
inline SaveDailyBonus saveDailyBonus;
}
namespace DailyFree {
inline SaveDailyFree saveDailyFree;
}
namespace Item {
inline std::deque<SaveItem> itemSaves;
}
namespace Level {
inline std::deque<SaveLevel> levels;
}
namespace PlayTime {
inline std::deque<SavePlayTime> savePlayTimes;
SavePlayTime& GetSavePlayTime(int index);
}  // namespace PlayTime
namespace Setting {
inline SaveSetting saveSetting;
}
namespace UserData {
inline SaveUserData userSave;
inline SaveLocalUserData localUserData;
}  // namespace UserData

// The device language as a LANGUAGE_TYPE: the upper-case code matched exactly, else KO.
int DefaultLanguage();

// Stores every document, then flushes once; false when the flush failed.
bool SaveData();
// Loads every document; a text that does not parse starts fresh and is kept under "<key>.corrupt".
void LoadData();
// Writes the documents when a game ends, so a crash loses at most the game in progress.
void OnLevelEnd();

// The snapshot of "achievement", "ball", "item", "level" and "userData".
std::vector<std::uint8_t> GetCloudSaveData();
// Replaces the snapshot's documents; on undecodable bytes or a newer version nothing is replaced
// and false is returned with the reason. The caller rebuilds Data and re-runs Controller::Init.
bool LoadCloud(const std::vector<std::uint8_t>& bytes, std::string* error);

constexpr int kCloudVersion = 1;

void Reset();  // every document fresh (tests)

}  // namespace Save
