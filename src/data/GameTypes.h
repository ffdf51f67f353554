#pragma once
// The meta game's enumerations (stored as plain ints in records) and its constants.

#include "text/LANGUAGE_TYPE.h"

enum class ITEM_TYPE { REDUCE_HP = 0, ADD_BALL = 1, REMOVE_LASTLINE = 2, GOLDEN_AIM = 3 };
enum class REWARD_TYPE { ITEM = 0, GEM = 1, BALL = 2 };
enum class LEVEL_STATE { CLOSE = 0, OPEN = 1, COMPLETE = 2 };
enum class BALL_STATE { CLOSE = 0, OPEN = 1, GET = 2 };
enum class REWARD_STATE { WAIT = 0, ENABLE_REWARD = 1, COMPLETE = 2 };
enum class ACHIEVEMENT_TYPE {
    LEVEL_CLEAR = 0,
    USE_ITEM = 1,
    VISIT_SHOP = 2,
    SHOW_ADS = 3,
    USE_SPLASH = 4,
    INAPP_PURCHASE = 5
};
enum class ACHIEVEMENT_REPREAT_TYPE { REPEAT = 0, DAILY = 1 };

inline constexpr const char* kLanguageNames[kLanguageCount] = {"KO", "EN", "JA", "FR", "RU", "PT", "DE", "ES",
                                                               "TH", "IT", "ID", "SC", "TC", "AR", "MS", "TR"};

template <class E>
constexpr int ToInt(E e) {
    return static_cast<int>(e);
}

namespace MetaConst {
constexpr int levelCount = 1000;
constexpr int adsGemCount = 50;
constexpr int ballSmallRadius = 11;
constexpr int ballMediumRadius = 12;
constexpr int ballLargeRadius = 13;
constexpr int adsRewardVideos = 3;  // gem-for-video offers before the cool-down
constexpr int adsCoolDownHours = 1;
constexpr int dailyFreeClaims = 3;
constexpr int clearsPerBonus = 5;
}  // namespace MetaConst
