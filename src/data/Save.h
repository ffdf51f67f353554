#pragma once
// Save: the player's documents, each bound to a preference key in Save.cpp; loaded once at
// start-up into the app's Profile, written by its save point, and partly packed into the cloud
// snapshot.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Event.h"

// The player's documents as they are saved; the runtime records point into them.
struct ProfileDocuments {
    struct Achievement {
        std::deque<SaveAchievement> saveAchievements;
        SaveAchievement& GetSaveAchievement(int index);  // appends a fresh record when missing
    } achievement;
    struct Ball {
        std::deque<SaveBall> saveBalls;
        SaveBall& GetSaveBall(int index);
    } ball;
    struct DailyBonus {
        SaveDailyBonus saveDailyBonus;
    } dailyBonus;
    struct DailyFree {
        SaveDailyFree saveDailyFree;
    } dailyFree;
    struct Item {
        std::deque<SaveItem> itemSaves;
    } item;
    struct Level {
        std::deque<SaveLevel> levels;
    } level;
    struct PlayTime {
        std::deque<SavePlayTime> savePlayTimes;
        SavePlayTime& GetSavePlayTime(int index);
    } playTime;
    struct Setting {
        SaveSetting saveSetting;
    } setting;
    struct UserData {
        SaveUserData userSave;
        SaveLocalUserData localUserData;
    } userData;
};

namespace Save {

// The device language as a LANGUAGE_TYPE: the upper-case code matched exactly, else KO.
int DefaultLanguage();

// Raised on the first failed write of a run of failures (a notice tells the player).
engine::Event& SaveFailedEvent();

// Stores every document, then flushes once; false when the flush failed.
bool Write(const ProfileDocuments& documents);
// Loads every document; a value that does not parse as its document (bad JSON, a wrong-typed or
// out-of-range field, not a text) starts fresh and is kept byte for byte under "<key>.corrupt",
// or "<key>.corrupt-2" and so on when an earlier copy is there.
void Load(ProfileDocuments& documents);
// Every document fresh, as on a first start.
void Fresh(ProfileDocuments& documents);

// The snapshot of "achievement", "ball", "item", "level" and "userData".
std::vector<std::uint8_t> GetCloudSaveData(const ProfileDocuments& documents);
// Replaces the snapshot's documents; on undecodable bytes or a newer version nothing is replaced
// and false is returned with the reason. The caller rebuilds the records and re-runs Controller::Init.
bool LoadCloud(ProfileDocuments& documents, const std::vector<std::uint8_t>& bytes, std::string* error);

constexpr int kCloudVersion = 1;

// Every document as it stands, written by the same bindings the save and the cloud snapshot use.
struct Snapshot {
    std::string text;
};
Snapshot TakeSnapshot(const ProfileDocuments& documents);
// Puts every document of `snapshot` back. A list of records as long as the one in memory is put
// back record by record, so the pointers the records hold stay good; `rebuilt` tells whether a
// list had to be replaced (the records must then be built again). False (nothing replaced) when
// it does not decode.
bool RestoreSnapshot(ProfileDocuments& documents, const Snapshot& snapshot, bool* rebuilt);

}  // namespace Save
