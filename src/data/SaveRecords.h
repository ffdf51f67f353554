#pragma once
// The saved records of the player's progress, each with its field list for Util::JsonText.
// Lists of records are std::deque so that references held by the runtime data stay valid when a
// get-or-create lookup appends.

#include <deque>

#include "data/Caps.h"
#include "data/DateTime.h"
#include "data/JsonText.h"
#include "text/LANGUAGE_TYPE.h"

struct SaveLevel {
    int level = 0;
    int star = 0;
    int state = 0;  // LEVEL_STATE
    bool enableAdsSplash = false;
    int bestScore = 0;  // the highest score of a clear
    static constexpr auto Fields() {
        using T = SaveLevel;
        return std::make_tuple(Util::Field("level", &T::level), Util::Field("star", &T::star, 0, 3),
                               Util::Field("state", &T::state, 0, 2),
                               Util::Field("enableAdsSplash", &T::enableAdsSplash),
                               Util::Field("bestScore", &T::bestScore, 0, Caps::kMaxTally));
    }
    bool operator==(const SaveLevel&) const = default;
};

struct SaveBall {
    int index = 0;
    int state = 0;  // BALL_STATE
    bool isSelect = false;
    static constexpr auto Fields() {
        using T = SaveBall;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("state", &T::state, 0, 2),
                               Util::Field("isSelect", &T::isSelect));
    }
    bool operator==(const SaveBall&) const = default;
};

struct SaveItem {
    int index = 0;  // ITEM_TYPE
    int count = 0;
    int prevAddCount = 0;
    static constexpr auto Fields() {
        using T = SaveItem;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("count", &T::count, 0, Caps::kMaxItemCount),
                               Util::Field("prevAddCount", &T::prevAddCount, 0, Caps::kMaxItemCount));
    }
    bool operator==(const SaveItem&) const = default;
};

struct SaveAchievement {
    int index = 0;  // ACHIEVEMENT_TYPE
    int rewardCount = 0;
    int achievementCount = 0;
    static constexpr auto Fields() {
        using T = SaveAchievement;
        return std::make_tuple(Util::Field("index", &T::index),
                               Util::Field("rewardCount", &T::rewardCount, 0, Caps::kMaxTally),
                               Util::Field("achievementCount", &T::achievementCount, 0, Caps::kMaxTally));
    }
    bool operator==(const SaveAchievement&) const = default;
};

struct SaveDailyBonus {
    bool enableReward = false;
    int nextReward = 0;
    static constexpr auto Fields() {
        using T = SaveDailyBonus;
        return std::make_tuple(Util::Field("enableReward", &T::enableReward),
                               Util::Field("nextReward", &T::nextReward, 0, Caps::kMaxTally));
    }
    bool operator==(const SaveDailyBonus&) const = default;
};

struct SaveDailyFree {
    int rewardCount = 0;
    int offersToday = 0;  // times the free gems opened by themselves today
    static constexpr auto Fields() {
        return std::make_tuple(Util::Field("rewardCount", &SaveDailyFree::rewardCount, 0, Caps::kMaxTally),
                               Util::Field("offersToday", &SaveDailyFree::offersToday, 0, Caps::kMaxTally));
    }
    bool operator==(const SaveDailyFree&) const = default;
};

struct SavePlayTime {
    int index = 0;
    int state = 0;  // REWARD_STATE
    static constexpr auto Fields() {
        using T = SavePlayTime;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("state", &T::state, 0, 2));
    }
    bool operator==(const SavePlayTime&) const = default;
};

struct SaveSetting {
    bool EnableBGM = false;
    bool EnableSFX = true;
    bool EnablePush = true;
    int language = 0;                 // LANGUAGE_TYPE
    bool EnableColorSafe = false;     // a second cue per brick colour, stronger labels and guide
    bool EnableLargeNumbers = false;  // larger brick labels
    static constexpr auto Fields() {
        using T = SaveSetting;
        return std::make_tuple(Util::Field("EnableBGM", &T::EnableBGM), Util::Field("EnableSFX", &T::EnableSFX),
                               Util::Field("EnablePush", &T::EnablePush),
                               Util::Field("language", &T::language, 0, kLanguageCount - 1),
                               Util::Field("EnableColorSafe", &T::EnableColorSafe),
                               Util::Field("EnableLargeNumbers", &T::EnableLargeNumbers));
    }
    bool operator==(const SaveSetting&) const = default;
};

struct SaveUserData {
    int gem = 0;
    int prevGem = 0;
    int clearLevel = 0;
    int rewardClearLevel = 0;
    int additiveBall = 0;
    static constexpr auto Fields() {
        using T = SaveUserData;
        return std::make_tuple(Util::Field("gem", &T::gem, -Caps::kMaxGem, Caps::kMaxGem),
                               Util::Field("prevGem", &T::prevGem, 0, Caps::kMaxGem),
                               Util::Field("clearLevel", &T::clearLevel, 0, Caps::kMaxTally),
                               Util::Field("rewardClearLevel", &T::rewardClearLevel, 0, Caps::kMaxTally),
                               Util::Field("additiveBall", &T::additiveBall, 0, Caps::kMaxExtraBalls));
    }
    bool operator==(const SaveUserData&) const = default;
};

struct SaveLocalUserData {
    DateTime lastLoginDate;
    // The days that rolled over lately, oldest first (Caps::kRolledOverDaysKept): lastLoginDate
    // goes back with a clock put right, these do not, so none of them rolls a second time.
    std::deque<DateTime> rolledOverDates;
    DateTime lobbyAdsRewardTime;
    DateTime shopAdsRewardTime;
    DateTime shopPopupAdsRewardTime;
    DateTime ingameItemShopAdsTime;
    int brickType = 0;  // BRICK_TYPE
    bool isShowChangeBricks = false;
    bool isShowReviewPopup = false;
    bool isShowSplashTutorial = false;
    static constexpr auto Fields() {
        using T = SaveLocalUserData;
        return std::make_tuple(
            Util::Field("lastLoginDate", &T::lastLoginDate), Util::Field("rolledOverDates", &T::rolledOverDates),
            Util::Field("lobbyAdsRewardTime", &T::lobbyAdsRewardTime),
            Util::Field("shopAdsRewardTime", &T::shopAdsRewardTime),
            Util::Field("shopPopupAdsRewardTime", &T::shopPopupAdsRewardTime),
            Util::Field("ingameItemShopAdsTime", &T::ingameItemShopAdsTime),
            Util::Field("brickType", &T::brickType, 0, 2), Util::Field("isShowChangeBricks", &T::isShowChangeBricks),
            Util::Field("isShowReviewPopup", &T::isShowReviewPopup),
            Util::Field("isShowSplashTutorial", &T::isShowSplashTutorial));
    }
    bool operator==(const SaveLocalUserData&) const = default;
};
