#pragma once
// Table: the read-only tables of the meta game. Each table is declared once with its file in
// Table.cpp; Table::LoadData walks those declarations in order.

#include <functional>
#include <string>
#include <vector>

#include "data/TableRecords.h"

namespace Table {

namespace Achievement {
inline std::vector<TableAchievement> tableAchievements;
inline std::vector<TableAchievementGameService> tableAchievementGameServices;
}  // namespace Achievement
namespace Ball {
inline std::vector<TableBall> tableBalls;
}
namespace DailyBonus {
inline std::vector<TableDailyBonus> dailyBonus;
}
namespace FreeItem {
inline std::vector<TableFreeItem> tableFreeItems;
}
namespace Item {
inline std::vector<TableItem> tableItems;
}
namespace PlayTime {
inline std::vector<TablePlayTime> tablePlayTimes;
}
namespace Reward {
inline std::vector<TablePresentReward> tablePresentRewards;
inline std::vector<TableClearReward> tableClearRewards;
inline std::vector<TableDailyFreeReward> tableDailyFreeRewards;
// One row drawn uniformly from the whole table (engine::Random::Game()); null when empty.
const TablePresentReward* GetRandomTablePresentReward();
}  // namespace Reward

// One declared table: its file below "Table/" and how to parse a text into its field.
struct TableLoad {
    std::string file;
    // Parses the text into the field; false with the reason (record index and key) otherwise.
    std::function<bool(const std::string& text, std::string* error)> load;
    std::function<std::size_t()> count;
    std::function<void()> clear;
};

// Every declared table in declaration order (other subsystems may append theirs: AddTable).
const std::vector<TableLoad>& Bindings();
void AddTable(TableLoad binding);

template <class R>
TableLoad Bind(std::string file, std::vector<R>& field) {
    return {
        std::move(file),
        [&field](const std::string& text, std::string* error) { return Util::JsonText::FromText(text, field, error); },
        [&field] { return field.size(); }, [&field] { field.clear(); }};
}

// Loads every table; false with one line naming the file (and the bad record) on the first failure.
bool LoadData(std::string* error);
void Reset();  // empties every table (tests)

}  // namespace Table
