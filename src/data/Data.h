#pragma once
// Data: the runtime data the rules and screens read. Built fields are declared with their builder
// in Data.cpp and replaced at every Data::LoadData; live fields survive a rebuild.

#include <deque>
#include <vector>

#include "data/DataRecords.h"

namespace Data {

namespace Achievement {
inline std::vector<AchievementData> achievementDatas;
inline std::vector<AchievementGameServiceData> achievementGameServiceDatas;
AchievementData* GetAchievementData(int type);
// REWARD_STATE of an achievement from its saved counters.
int RewardState(int repeat, int complete, const SaveAchievement& save);
}  // namespace Achievement

namespace Ball {
inline std::vector<BallData> ballDatas;
inline bool isNewOpenBall = false;
inline bool isEnableOpenBall = false;
inline std::deque<int> listOpenBalls;
BallData* GetBallData(int index);
BallData* GetSelectBall();
}  // namespace Ball

namespace DailyBonus {
inline DailyBonusData dailyBonusData;
inline std::vector<DailyBonusRewardData> dailyBonusRewardDatas;
DailyBonusRewardData* GetDailyBonusReward(int index);
}  // namespace DailyBonus

namespace DailyFree {
inline DailyFreeData dailyFreeData;
inline std::vector<DailyFreeRewardData> dailyFreeRewardDatas;
inline int currentReward = 0;
DailyFreeRewardData* GetDailyFreeRewardData(int index);
}  // namespace DailyFree

namespace FreeItem {
inline std::vector<FreeItemLevelData> freeItemLevelDatas;
FreeItemLevelData* GetFreeItemLevelData(int level);
}  // namespace FreeItem

namespace Item {
inline std::vector<ItemData> items;
ItemData* GetItemData(int type);
}  // namespace Item

namespace Level {
inline std::vector<LevelData> levelDatas;
inline std::vector<ClearRewardData> clearRewardDatas;
LevelData* GetLevelData(int level);
LevelData* GetLastOpenLevelData();   // lowest OPEN, else level 1000
LevelData* GetLastClearLevelData();  // highest COMPLETE, else level 1
ClearRewardData* GetClearRewardData(int index);
}  // namespace Level

namespace PlayTime {
inline std::vector<PlayTimeData> playTimeDatas;
PlayTimeData* GetPlayTimeData(int index);
}  // namespace PlayTime

namespace Setting {
inline SettingData settingData;
}

namespace User {
inline UserData userData;
inline float playTime = 0;  // seconds, live
inline int lobbyAdsRewardCount = 0;
inline int shopAdsRewardCount = 0;
inline int shopPopupAdsRewardCount = 0;
inline int shopOffersThisSession = 0;  // free-gem offers opened by closing the gem shop
}  // namespace User

// Builds every declared field from the tables and the save documents.
void LoadData();

// A copy of every field, built and live, to put back after the save documents were lent out and
// restored record by record (Save::RestoreSnapshot): records keep their addresses, so screens
// that point at them stay good.
struct FieldsCopy {
    std::vector<AchievementData> achievements;
    std::vector<BallData> balls;
    bool isNewOpenBall = false;
    bool isEnableOpenBall = false;
    std::deque<int> listOpenBalls;
    DailyBonusData dailyBonus;
    std::vector<DailyBonusRewardData> dailyBonusRewards;
    DailyFreeData dailyFree;
    std::vector<DailyFreeRewardData> dailyFreeRewards;
    int dailyFreeReward = 0;
    std::vector<ItemData> items;
    std::vector<LevelData> levels;
    std::vector<PlayTimeData> playTimes;
    SettingData setting;
    UserData user;
    float playTime = 0;
    int lobbyAdsRewardCount = 0;
    int shopAdsRewardCount = 0;
    int shopPopupAdsRewardCount = 0;
};
FieldsCopy TakeCopy();
void RestoreCopy(const FieldsCopy& copy);
// Clears built and live fields alike (tests).
void Reset();

}  // namespace Data
