#pragma once
// Save: the player's documents, each bound to a preference key in Save.cpp; loaded once at
// start-up, written on background, quit and level end, and partly packed into the cloud snapshot.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Event.h"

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

// Stores every document, then flushes once; false when the flush failed. The unsaved documents
// stay in memory and the next call writes them again; the first failure of a run of failures
// logs one line and raises SaveFailedEvent (a notice tells the player), a success ends the run.
bool SaveData();
engine::Event& SaveFailedEvent();
bool IsSaveFailing();
// Loads every document; a value that does not parse as its document (bad JSON, a wrong-typed or
// out-of-range field, not a text) starts fresh and is kept byte for byte under "<key>.corrupt",
// or "<key>.corrupt-2" and so on when an earlier copy is there.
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
