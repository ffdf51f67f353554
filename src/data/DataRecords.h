#pragma once
// Runtime records: a table row joined with its saved record. `saveData` points into the save
// document, so a rule that changes it changes what is written.

#include <string>

#include "data/SaveRecords.h"

struct AchievementData {
    int index = 0;
    int type = 0;    // ACHIEVEMENT_TYPE
    int repeat = 0;  // ACHIEVEMENT_REPREAT_TYPE
    int rewardState = 0;
    int complete = 0;
    int reward = 0;
    std::string translate;
    SaveAchievement* saveData = nullptr;
};

struct AchievementGameServiceData {
    int index = 0;
    std::string ios_id;
    std::string aos_id;
    int level = 0;
    std::string GetID() const;  // aos_id on Android, ios_id elsewhere
};

struct BallData {
    int index = 0;
    int price = 0;
    int size = 0;
    float radius = 0;  // hundredths of a world unit
    int openLevel = 0;
    int addBallCount = 0;
    bool isNewOpenBall = false;  // live
    SaveBall* saveData = nullptr;
    static float GetRadius(int size);
};

struct DailyBonusData {
    SaveDailyBonus* saveData = nullptr;
};
struct DailyBonusRewardData {
    int index = 0;
    int count = 0;
};
struct DailyFreeData {
    SaveDailyFree* saveData = nullptr;
};
struct DailyFreeRewardData {
    int index = 0;
    int rewardCount = 0;
};
struct FreeItemLevelData {
    int level = 0;
    int type = 0;
    int count = 0;
};
struct ItemData {
    int index = 0;
    int type = 0;
    int price = 0;
    std::string name;
    std::string explain;
    SaveItem* saveData = nullptr;
};
struct LevelData {
    int level = 0;
    int prevStarCount = 0;  // live, for the result screen
    SaveLevel* saveData = nullptr;
    int prevBestScore = 0;  // live, for the result screen
};
struct ClearRewardData {
    int index = 0;
    int type = 0;  // REWARD_TYPE
    int itemIndex = 0;
    int count = 0;
};
struct PlayTimeData {
    int index = 0;
    int completeTime = 0;  // minutes
    int reward = 0;
    SavePlayTime* saveData = nullptr;
};
struct SettingData {
    SaveSetting* saveData = nullptr;
};
struct UserData {
    SaveUserData* saveData = nullptr;
    SaveLocalUserData* saveLocalData = nullptr;
};
