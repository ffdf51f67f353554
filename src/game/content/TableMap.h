#pragma once
// One level map as stored in "Table/Output/level_NNNN": its height, bricks and buffs, read and
// checked against the brick catalogue. A map with any invalid entry is refused as a whole.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct TableGameBrick {
    int x = 0, y = 0, hp = 1, w = 1, h = 1, t = 0, c = 0, r = 0, e = -1;
};

struct TableGameBuff {
    int x = 0, y = 0, buff = 0;
};

struct TableMap {
    int l = 0;
    int h = 0;
    std::vector<TableGameBrick> br;
    std::vector<TableGameBuff> bu;
};

namespace Table {

struct Map {
    static constexpr int kMaxHeight = 2000;
    static constexpr int kMaxHp = 99'999;  // the shipped maps stay below 100
    static constexpr std::size_t kMaxProblems = 20;

    // "Table/Output/level_0007" for level 7.
    static std::string ResourceName(int level);
    // Reads and checks the map of a level; none (with one log line per problem) when the file is
    // missing, is not JSON, or holds an invalid entry.
    static std::optional<TableMap> GetTableMap(int level);
    // The same for a text already read; every problem is appended as one line naming `file`
    // and the entry. Needs the brick catalogue (Data::Brick) for kinds, colours and outlines.
    static std::optional<TableMap> ParseTableMap(const std::string& text, const std::string& file,
                                                 std::vector<std::string>* problems);
    // The catalogue and placement checks alone, for maps built in code.
    static void CheckTableMap(const TableMap& map, const std::string& file, std::vector<std::string>& problems);
};

}  // namespace Table
