// Level maps: an accepted map is valid (every cell on the board, the checks pass again, the
// feeds build), a refused one says why in at most 21 lines.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/content/DataBrick.h"
#include "game/content/GameTypes.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_FUZZ_RES_DIR);
    FUZZ_REQUIRE(Data::Brick::Load(), "the packaged brick catalogue loads");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto map = Table::Map::ParseTableMap(text, "fuzz", &problems);
    FUZZ_REQUIRE(problems.size() <= Table::Map::kMaxProblems + 1, "a file reports at most 20 problems and a note");
    if (!map) {
        FUZZ_REQUIRE(!problems.empty(), "a refusal says why");
        return 0;
    }
    FUZZ_REQUIRE(problems.empty(), "an accepted map has no problem");
    FUZZ_REQUIRE(map->h >= 1 && map->h <= Table::Map::kMaxHeight, "the height is in range");
    for (const auto& b : map->br) {
        FUZZ_REQUIRE(b.x >= 0 && b.w >= 1 && b.x + b.w <= ConstData::mapX, "bricks stay within the columns");
        FUZZ_REQUIRE(b.y >= 0 && b.h >= 1 && b.y + b.h <= map->h, "bricks stay within the height");
    }
    for (const auto& b : map->bu) {
        FUZZ_REQUIRE(b.x >= 0 && b.x < ConstData::mapX && b.y >= 0 && b.y < map->h, "buffs stay on the map");
    }
    std::vector<std::string> again;
    Table::Map::CheckTableMap(*map, "fuzz", again);
    FUZZ_REQUIRE(again.empty(), "the checks agree with the reader");
    // Builds the column feeds as a level start does (ASan watches every index).
    Controller::Ingame::SetBlockData(*map);
    Controller::Ingame::ClearBoard(Data::Play());
    return 0;
}
