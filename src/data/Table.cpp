#include "data/Table.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"

namespace Table {
namespace {

std::vector<TableLoad>& AllBindings() {
    static std::vector<TableLoad> bindings = {
        Bind("achievement", Achievement::tableAchievements),
        Bind("achievement_gameservice", Achievement::tableAchievementGameServices),
        Bind("ball", Ball::tableBalls),
        Bind("dailyBonus", DailyBonus::dailyBonus),
        Bind("freeItem", FreeItem::tableFreeItems),
        Bind("item", Item::tableItems),
        Bind("playTime", PlayTime::tablePlayTimes),
        Bind("presentReward", Reward::tablePresentRewards),
        Bind("clearReward", Reward::tableClearRewards),
        Bind("dailyFreeReward", Reward::tableDailyFreeRewards),
    };
    return bindings;
}

}  // namespace

const std::vector<TableLoad>& Bindings() { return AllBindings(); }

void AddTable(TableLoad binding) {
    for (const auto& b : AllBindings()) {
        if (b.file == binding.file) return;  // a table is never declared twice
    }
    AllBindings().push_back(std::move(binding));
}

bool LoadData(std::string* error) {
    for (const auto& binding : Bindings()) {
        const std::string path = "Table/" + binding.file;
        const auto text = engine::Resources::LoadText(path);
        std::string why = "file not found";
        if (!text || !binding.load(*text, &why)) {
            const std::string line = path + ": " + why;
            // A caller that takes the line reports it; logging as well printed it twice.
            if (error) {
                *error = line;
            } else {
                BF_LOG_ERROR("table %s", line.c_str());
            }
            return false;
        }
    }
    return true;
}

void Reset() {
    for (const auto& binding : Bindings()) binding.clear();
}

namespace Reward {
const TablePresentReward* GetRandomTablePresentReward() {
    if (tablePresentRewards.empty()) return nullptr;
    const int i = engine::Random::Game().Range(0, static_cast<int>(tablePresentRewards.size()));
    return &tablePresentRewards[static_cast<std::size_t>(i)];
}
}  // namespace Reward

}  // namespace Table
