// Table files: the first byte picks a table (or the brick catalogue, or the translations), the
// rest is its text. An accepted table writes out
// and reads back identical; a refused one leaves the loaded table as it was and says why.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "data/Table.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/content/DataBrick.h"
#include "text/TableLanguageData.h"

namespace {

using Util::JsonText::FromText;
using Util::JsonText::ToText;

template <class R>
void One(const std::string& text, std::vector<R>& table) {
    const std::string before = ToText(table);
    std::string error;
    if (!FromText(text, table, &error)) {
        FUZZ_REQUIRE(!error.empty(), "a refusal says why");
        FUZZ_REQUIRE(ToText(table) == before, "a refused table replaces nothing");
        return;
    }
    const std::string written = ToText(table);
    std::vector<R> back;
    FUZZ_REQUIRE(FromText(written, back, &error), "what we write reads back");
    FUZZ_REQUIRE(ToText(back) == written, "and reads back identical");
}

std::string g_brickFiles[4];

void Brick(const std::string& text, int which) {
    std::string files[4] = {g_brickFiles[0], g_brickFiles[1], g_brickFiles[2], g_brickFiles[3]};
    files[which] = text;
    std::vector<std::string> problems;
    const bool ok = Data::Brick::Build(files[0], files[1], files[2], files[3], &problems);
    FUZZ_REQUIRE(ok == problems.empty(), "the catalogue is good exactly when nothing was reported");
    Data::Brick::Clear();
}

void Translate(const std::string& text) {
    std::string error;
    const auto rows = ParseTranslateTable(text, &error);
    FUZZ_REQUIRE(rows.has_value() || !error.empty(), "a refused translation table says why");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_FUZZ_RES_DIR);
    std::string error;
    FUZZ_REQUIRE(Table::LoadData(&error), "the packaged tables load");
    const char* names[4] = {"Table/brick", "Table/brickColor", "Table/brickShape", "Table/brickHpPosi"};
    for (int i = 0; i < 4; ++i) g_brickFiles[i] = engine::Resources::LoadText(names[i]).value_or("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 15) {
        case 0:
            One(text, Table::Achievement::tableAchievements);
            break;
        case 1:
            One(text, Table::Achievement::tableAchievementGameServices);
            break;
        case 2:
            One(text, Table::Ball::tableBalls);
            break;
        case 3:
            One(text, Table::DailyBonus::dailyBonus);
            break;
        case 4:
            One(text, Table::FreeItem::tableFreeItems);
            break;
        case 5:
            One(text, Table::Item::tableItems);
            break;
        case 6:
            One(text, Table::PlayTime::tablePlayTimes);
            break;
        case 7:
            One(text, Table::Reward::tablePresentRewards);
            break;
        case 8:
            One(text, Table::Reward::tableClearRewards);
            break;
        case 9:
            One(text, Table::Reward::tableDailyFreeRewards);
            break;
        case 14:
            Translate(text);
            break;
        default:
            Brick(text, data[0] % 15 - 10);
            break;
    }
    return 0;
}
