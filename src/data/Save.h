#pragma once
// Save: the player's documents, each bound to a preference key in Save.cpp; loaded once at
// start-up, written by the save point at the end of a frame that changed them (and on background
// and quit), and partly packed into the cloud snapshot.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Event.h"
#include "engine/prefs/Prefs.h"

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
// Why the failing save failed (the store's answer), for the notice's wording.
engine::FlushFailure SaveFailure();
// Loads every document; a value that does not parse as its document (bad JSON, a wrong-typed or
// out-of-range field, not a text) starts fresh and is kept byte for byte under "<key>.corrupt",
// or "<key>.corrupt-2" and so on when an earlier copy is there.
void LoadData();
// Whoever changes a document marks it; the save point writes every marked change at the end of
// the frame, so a crash loses at most the frame in progress.
void MarkChanged();
bool HasUnsavedChanges();
// The save point: SaveData when something was marked since the last write, else nothing. A failed
// write is not retried every frame (SaveFailedEvent has told the player); the next change, the
// background or the quit writes everything again.
bool SaveIfChanged();

// The snapshot of "achievement", "ball", "item", "level" and "userData".
std::vector<std::uint8_t> GetCloudSaveData();
// Replaces the snapshot's documents; on undecodable bytes or a newer version nothing is replaced
// and false is returned with the reason. The caller rebuilds Data and re-runs Controller::Init.
bool LoadCloud(const std::vector<std::uint8_t>& bytes, std::string* error);

constexpr int kCloudVersion = 1;

// Every document as it stands, written by the same bindings the save and the cloud snapshot use.
struct Snapshot {
    std::string text;
};
Snapshot TakeSnapshot();
// Puts every document of `snapshot` back. A list of records as long as the one in memory is put
// back record by record, so the pointers Data holds stay good; `rebuilt` tells whether a list had
// to be replaced (Data must then be built again). False (nothing replaced) when it does not decode.
bool RestoreSnapshot(const Snapshot& snapshot, bool* rebuilt);
// While held, SaveData writes nothing and succeeds: the documents in memory are not the player's
// (a film of a game runs on those of the level's start). Marks made while held are dropped when
// the hold ends.
void HoldSaving(bool hold);
bool IsSavingHeld();

void Reset();  // every document fresh (tests)

}  // namespace Save
