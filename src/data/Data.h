#pragma once
// The runtime records the rules and screens read: table rows joined with the saved documents.
// Built fields are set by ProfileData::Build and replaced at every build; live fields survive it.

#include <deque>
#include <vector>

#include "data/DataRecords.h"

struct ProfileDocuments;

struct ProfileData {
    struct Achievement {
        std::vector<AchievementData> achievementDatas;
        std::vector<AchievementGameServiceData> achievementGameServiceDatas;
        AchievementData* GetAchievementData(int type);
        // REWARD_STATE of an achievement from its saved counters.
        static int RewardState(int repeat, int complete, const SaveAchievement& save);
    } achievement;

    struct Ball {
        std::vector<BallData> ballDatas;
        bool isNewOpenBall = false;
        bool isEnableOpenBall = false;
        std::deque<int> listOpenBalls;
        BallData* GetBallData(int index);
        BallData* GetSelectBall();
    } ball;

    struct DailyBonus {
        DailyBonusData dailyBonusData;
        std::vector<DailyBonusRewardData> dailyBonusRewardDatas;
        DailyBonusRewardData* GetDailyBonusReward(int index);
    } dailyBonus;

    struct DailyFree {
        DailyFreeData dailyFreeData;
        std::vector<DailyFreeRewardData> dailyFreeRewardDatas;
        int currentReward = 0;
        DailyFreeRewardData* GetDailyFreeRewardData(int index);
    } dailyFree;

    struct FreeItem {
        std::vector<FreeItemLevelData> freeItemLevelDatas;
        FreeItemLevelData* GetFreeItemLevelData(int level);
    } freeItem;

    struct Item {
        std::vector<ItemData> items;
        ItemData* GetItemData(int type);
    } item;

    struct Level {
        std::vector<LevelData> levelDatas;
        std::vector<ClearRewardData> clearRewardDatas;
        LevelData* GetLevelData(int level);
        LevelData* GetLastOpenLevelData();   // lowest OPEN, else level 1000
        LevelData* GetLastClearLevelData();  // highest COMPLETE, else level 1
        ClearRewardData* GetClearRewardData(int index);
    } level;

    struct PlayTime {
        std::vector<PlayTimeData> playTimeDatas;
        PlayTimeData* GetPlayTimeData(int index);
    } playTime;

    struct Setting {
        SettingData settingData;
    } setting;

    struct User {
        UserData userData;
        float playTime = 0;  // seconds, live
        int lobbyAdsRewardCount = 0;
        int shopAdsRewardCount = 0;
        int shopPopupAdsRewardCount = 0;
        int shopOffersThisSession = 0;  // free-gem offers opened by closing the gem shop
    } user;

    // Builds every built field from the tables and `documents`, which the records point into.
    void Build(ProfileDocuments& documents);
};
