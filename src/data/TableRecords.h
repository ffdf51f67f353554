#pragma once
// The rows of the meta game's read-only tables, each with its field list for Util::JsonText.

#include <string>

#include "data/Caps.h"
#include "data/JsonText.h"

struct TableAchievement {
    int index = 0;     // ACHIEVEMENT_TYPE
    int type = 0;      // ACHIEVEMENT_REPREAT_TYPE
    int complete = 0;  // events per reward
    int reward = 0;    // gems per reward
    std::string translate;
    static constexpr auto Fields() {
        using T = TableAchievement;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("type", &T::type),
                               Util::Field("complete", &T::complete, 0, Caps::kMaxTally),
                               Util::Field("reward", &T::reward, 0, Caps::kMaxReward),
                               Util::Field("translate", &T::translate));
    }
};

struct TableAchievementGameService {
    int index = 0;
    std::string ios_id;
    std::string aos_id;
    int level = 0;
    static constexpr auto Fields() {
        using T = TableAchievementGameService;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("ios_id", &T::ios_id),
                               Util::Field("aos_id", &T::aos_id), Util::Field("level", &T::level));
    }
};

struct TableBall {
    int index = 0;
    int size = 0;  // 1 small, 2 medium, 3 large
    int optionball_count = 0;
    int require_level = 0;
    int require_gemstone = 0;
    static constexpr auto Fields() {
        using T = TableBall;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("size", &T::size),
                               Util::Field("optionball_count", &T::optionball_count, 0, Caps::kMaxSkinBalls),
                               Util::Field("require_level", &T::require_level),
                               Util::Field("require_gemstone", &T::require_gemstone, 0, Caps::kMaxPrice));
    }
};

struct TableDailyBonus {
    int index = 0;
    int reward_count = 0;
    static constexpr auto Fields() {
        using T = TableDailyBonus;
        return std::make_tuple(Util::Field("index", &T::index),
                               Util::Field("reward_count", &T::reward_count, 0, Caps::kMaxReward));
    }
};

struct TableFreeItem {
    int index = 0;
    int level = 0;
    int type = 0;   // ITEM_TYPE
    int count = 0;  // 0 or less: unlimited in that level
    static constexpr auto Fields() {
        using T = TableFreeItem;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("level", &T::level),
                               Util::Field("type", &T::type),
                               Util::Field("count", &T::count, Caps::kIntMin, Caps::kMaxItemCount));
    }
};

struct TableItem {
    int index = 0;  // ITEM_TYPE
    std::string name;
    int count = 0;  // owned by a new player
    int price = 0;
    std::string explain;
    static constexpr auto Fields() {
        using T = TableItem;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("name", &T::name),
                               Util::Field("count", &T::count, 0, Caps::kMaxItemCount),
                               Util::Field("price", &T::price, 0, Caps::kMaxPrice),
                               Util::Field("explain", &T::explain));
    }
};

struct TablePlayTime {
    int index = 0;
    int complete_time = 0;  // minutes
    int reward = 0;
    static constexpr auto Fields() {
        using T = TablePlayTime;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("complete_time", &T::complete_time),
                               Util::Field("reward", &T::reward, 0, Caps::kMaxReward));
    }
};

struct TablePresentReward {
    int index = 0;
    int type = 0;    // REWARD_TYPE: ITEM or GEM
    int reward = 0;  // ITEM_TYPE for an item
    int count = 0;
    static constexpr auto Fields() {
        using T = TablePresentReward;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("type", &T::type),
                               Util::Field("reward", &T::reward), Util::Field("count", &T::count, 0, Caps::kMaxReward));
    }
};

struct TableClearReward {
    int index = 0;
    int reward_type = 0;  // REWARD_TYPE
    int reward_item = 0;
    int reward_count = 0;
    static constexpr auto Fields() {
        using T = TableClearReward;
        return std::make_tuple(Util::Field("index", &T::index), Util::Field("reward_type", &T::reward_type),
                               Util::Field("reward_item", &T::reward_item),
                               Util::Field("reward_count", &T::reward_count, 0, Caps::kMaxReward));
    }
};

struct TableDailyFreeReward {
    int index = 0;
    int reward_count = 0;
    static constexpr auto Fields() {
        using T = TableDailyFreeReward;
        return std::make_tuple(Util::Field("index", &T::index),
                               Util::Field("reward_count", &T::reward_count, 0, Caps::kMaxReward));
    }
};
