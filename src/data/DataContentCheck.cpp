#include "data/DataContentCheck.h"

#include <sstream>

#include "data/GameTypes.h"
#include "data/Table.h"
#include "engine/res/Resources.h"

namespace {

using Report = brickfall::ContentReport;

void Bad(Report& r, const char* file, std::size_t i, const char* key, const std::string& why) {
    r.Problem(std::string("Table/") + file + ": record " + std::to_string(i) + ", key \"" + key + "\": " + why);
}

// Indexes 0, 1, 2, ... in row order, which several rules rely on.
template <class Row>
void CheckContiguous(Report& r, const char* file, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].index != static_cast<int>(i)) Bad(r, file, i, "index", "expected " + std::to_string(i));
    }
}

void CheckBalls(Report& r) {
    const auto& balls = Table::Ball::tableBalls;
    CheckContiguous(r, "ball", balls);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (balls[i].size < 1 || balls[i].size > 3) Bad(r, "ball", i, "size", "must be 1, 2 or 3");
        if (balls[i].require_gemstone < 0) Bad(r, "ball", i, "require_gemstone", "negative price");
        if (balls[i].require_level > MetaConst::levelCount) Bad(r, "ball", i, "require_level", "beyond the last level");
    }
    if (balls.empty()) r.Problem("Table/ball: no ball; the first ball is the starting ball");
}

void CheckItems(Report& r) {
    const auto& items = Table::Item::tableItems;
    CheckContiguous(r, "item", items);
    if (items.size() != 4) r.Problem("Table/item: expected the four items, found " + std::to_string(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].price <= 0) Bad(r, "item", i, "price", "must be above 0");
        if (items[i].name.empty()) Bad(r, "item", i, "name", "missing text key");
        if (items[i].explain.empty()) Bad(r, "item", i, "explain", "missing text key");
    }
}

void CheckRewards(Report& r) {
    CheckContiguous(r, "dailyBonus", Table::DailyBonus::dailyBonus);
    CheckContiguous(r, "dailyFreeReward", Table::Reward::tableDailyFreeRewards);
    CheckContiguous(r, "clearReward", Table::Reward::tableClearRewards);
    if (Table::Reward::tableDailyFreeRewards.size() != MetaConst::dailyFreeClaims) {
        r.Problem("Table/dailyFreeReward: expected 3 rows, one per daily claim");
    }
    const std::size_t bonuses = MetaConst::levelCount / MetaConst::clearsPerBonus;
    if (Table::Reward::tableClearRewards.size() < bonuses) {
        r.Problem("Table/clearReward: expected " + std::to_string(bonuses) + " rows, one per five first clears");
    }
    const auto& clear = Table::Reward::tableClearRewards;
    for (std::size_t i = 0; i < clear.size(); ++i) {
        if (clear[i].reward_type < 0 || clear[i].reward_type > 2)
            Bad(r, "clearReward", i, "reward_type", "not 0, 1 or 2");
        if (clear[i].reward_type == 0 && (clear[i].reward_item < 0 || clear[i].reward_item > 3)) {
            Bad(r, "clearReward", i, "reward_item", "not an item");
        }
    }
    const auto& present = Table::Reward::tablePresentRewards;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (present[i].type != 0 && present[i].type != 1) Bad(r, "presentReward", i, "type", "not 0 (item) or 1 (gem)");
    }
    if (present.empty()) r.Problem("Table/presentReward: empty; a gift box needs a content");
}

void CheckOthers(Report& r) {
    const auto& free = Table::FreeItem::tableFreeItems;
    for (std::size_t i = 0; i < free.size(); ++i) {
        if (free[i].type < 0 || free[i].type > 3) Bad(r, "freeItem", i, "type", "not an item");
        if (free[i].level < 1 || free[i].level > MetaConst::levelCount) Bad(r, "freeItem", i, "level", "out of range");
    }
    const auto& play = Table::PlayTime::tablePlayTimes;
    for (std::size_t i = 1; i < play.size(); ++i) {
        if (play[i].complete_time <= play[i - 1].complete_time) {
            Bad(r, "playTime", i, "complete_time", "must grow: the last row restarts the cycle");
        }
    }
    const auto& ach = Table::Achievement::tableAchievements;
    for (std::size_t i = 0; i < ach.size(); ++i) {
        if (ach[i].complete <= 0) Bad(r, "achievement", i, "complete", "must be above 0");
        if (ach[i].type != 0 && ach[i].type != 1) Bad(r, "achievement", i, "type", "not REPEAT or DAILY");
        for (std::size_t j = 0; j < i; ++j) {
            if (ach[j].index == ach[i].index) Bad(r, "achievement", i, "index", "kind listed twice");
        }
    }
}

std::optional<std::string> ReadFile(const std::string& path) { return engine::Resources::ReadFile(path); }

}  // namespace

void CheckDataContent(const std::string& resDir, Report& report) {
    bool allLoaded = true;
    for (const auto& binding : Table::Bindings()) {
        const std::string path = "Table/" + binding.file;
        const auto text = ReadFile(resDir + "/" + path + ".json");
        std::string why = "file not found";
        if (!text || !binding.load(*text, &why)) {
            report.Problem(path + ": " + why);
            allLoaded = false;
            continue;
        }
        report.Count("table_" + binding.file, static_cast<long>(binding.count()));
    }
    if (!allLoaded) return;  // the cross-row checks need every table
    CheckBalls(report);
    CheckItems(report);
    CheckRewards(report);
    CheckOthers(report);
}
