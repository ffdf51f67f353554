#include "game/content/TableMap.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/content/DataBrick.h"
#include "game/content/GameTypes.h"

namespace Table {
namespace {

using nlohmann::json;

constexpr std::int64_t kAnyInt = std::numeric_limits<int>::max();

// Reads the whole 64-bit value and checks its range before it is cut to an int, so 4294967299
// is refused instead of being taken as 3. A missing optional key keeps the default.
bool ReadInt(const json& row, const char* key, int& out, bool required, std::int64_t lo, std::int64_t hi,
             const std::string& entry, std::vector<std::string>& problems) {
    auto it = row.find(key);
    if (it == row.end()) {
        if (required) problems.push_back(entry + ": " + key + " is missing");
        return !required;
    }
    const bool isInt = it->is_number_integer();
    const bool tooBig = isInt && it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi);
    const std::int64_t v = isInt ? it->get<std::int64_t>() : 0;
    if (!isInt || tooBig || v < lo || v > hi) {
        problems.push_back(entry + ": " + key + "=" + it->dump() + " is not an integer " + std::to_string(lo) + " to " +
                           std::to_string(hi));
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// A hostile map must not print millions of lines: only the first problems of a file are listed.
bool Full(const std::vector<std::string>& problems, std::size_t start) {
    return problems.size() - start > Map::kMaxProblems;
}

std::string BrickEntry(const std::string& file, std::size_t i) { return file + " br[" + std::to_string(i) + "]"; }
std::string BuffEntry(const std::string& file, std::size_t i) { return file + " bu[" + std::to_string(i) + "]"; }

void CheckBrick(const TableGameBrick& b, int height, const std::string& entry, std::vector<std::string>& problems) {
    auto bad = [&](const std::string& why) { problems.push_back(entry + ": " + why); };
    const BrickData* kind = Data::Brick::GetBrickData(b.t);
    if (kind == nullptr) return bad("unknown brick kind t=" + std::to_string(b.t));
    if (Data::Brick::GetBrickColorData(b.c) == nullptr) return bad("unknown colour c=" + std::to_string(b.c));
    if (b.w < 1 || b.h < 1) return bad("size must be at least 1 x 1");
    if (b.t != static_cast<int>(BRICK_SHAPE::square) && (b.w != 1 || b.h != 1)) {
        return bad("only square bricks may be larger than one cell");
    }
    // In 64 bits: a map built in code may hold any int.
    const auto x = static_cast<std::int64_t>(b.x), y = static_cast<std::int64_t>(b.y);
    if (x < 0 || x + b.w > ConstData::mapX) return bad("cells outside the columns 0-10");
    if (y < 0 || y + b.h > height) return bad("cells outside the map height " + std::to_string(height));
    if (b.h > ConstData::mapY) return bad("taller than the board");
    if (b.r < 0 || b.r > 3) return bad("rotation r=" + std::to_string(b.r) + " is not 0-3");
    if (b.t != static_cast<int>(BRICK_SHAPE::circle)) {
        const BrickShapeData* shape = Data::Brick::GetBrickShapeData(b.t, b.r);
        if (shape == nullptr || shape->arrayPoints.size() < 3) {
            return bad("no outline for kind " + std::to_string(b.t) + " rotation " + std::to_string(b.r));
        }
    }
    if (!IsValidEventType(b.e)) return bad("unknown event e=" + std::to_string(b.e));
    if (b.hp < 1 && b.t != static_cast<int>(BRICK_SHAPE::unbreakable)) return bad("hit points must be at least 1");
}

void CheckBuff(const TableGameBuff& b, int height, const std::string& entry, const std::vector<int>& owner,
               std::vector<std::string>& problems) {
    if (!IsValidBuffType(b.buff)) {
        problems.push_back(entry + ": unknown buff kind " + std::to_string(b.buff));
    } else if (b.x < 0 || b.x >= ConstData::mapX || b.y < 0 || b.y >= height) {
        problems.push_back(entry + ": cell outside the columns 0-10 or the map height");
    } else if (const int o = owner[static_cast<std::size_t>(b.y) * ConstData::mapX + b.x]; o >= 0) {
        // Refused rather than letting the buff take the slot: on a large brick that would leave
        // the rest of its footprint without the brick it belongs to.
        problems.push_back(entry + ": stands on br[" + std::to_string(o) + "] at (" + std::to_string(b.x) + ", " +
                           std::to_string(b.y) + "); a cell holds a brick or a buff, not both");
    }
}

std::optional<TableMap> ReadMap(const json& doc, const std::string& file, std::vector<std::string>& problems) {
    TableMap map;
    if (!doc.is_object()) {
        problems.push_back(file + ": needs an object with the map height h");
        return std::nullopt;
    }
    if (!ReadInt(doc, "h", map.h, true, 1, Map::kMaxHeight, file, problems)) return std::nullopt;
    if (!ReadInt(doc, "l", map.l, false, -kAnyInt - 1, kAnyInt, file, problems)) return std::nullopt;
    const std::size_t start = problems.size();
    // No cell holds two entries, so a longer list is refused before it is read.
    const std::size_t maxEntries = static_cast<std::size_t>(map.h) * ConstData::mapX;
    auto arrayOf = [&](const char* key) -> const json* {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_array()) {
            problems.push_back(file + ": " + key + " is not an array");
        } else if (it->size() > maxEntries) {
            problems.push_back(file + ": " + key + " has " + std::to_string(it->size()) + " entries, at most " +
                               std::to_string(maxEntries) + " (11 per row)");
        }
        return it->is_array() && it->size() <= maxEntries ? &*it : nullptr;
    };
    if (const json* br = arrayOf("br")) {
        for (std::size_t i = 0; i < br->size() && !Full(problems, start); ++i) {
            const json& o = (*br)[i];
            const std::string entry = BrickEntry(file, i);
            TableGameBrick b;
            if (!o.is_object()) {
                problems.push_back(entry + ": needs integers x, y, hp, t, c (w, h, r, e optional)");
                continue;
            }
            if (ReadInt(o, "x", b.x, true, 0, ConstData::mapX - 1, entry, problems) &&
                ReadInt(o, "y", b.y, true, 0, Map::kMaxHeight - 1, entry, problems) &&
                ReadInt(o, "hp", b.hp, true, 0, Map::kMaxHp, entry, problems) &&
                ReadInt(o, "w", b.w, false, 1, ConstData::mapX, entry, problems) &&
                ReadInt(o, "h", b.h, false, 1, ConstData::mapY, entry, problems) &&
                ReadInt(o, "t", b.t, true, -kAnyInt - 1, kAnyInt, entry, problems) &&
                ReadInt(o, "c", b.c, true, -kAnyInt - 1, kAnyInt, entry, problems) &&
                ReadInt(o, "r", b.r, false, 0, 3, entry, problems) &&
                ReadInt(o, "e", b.e, false, -kAnyInt - 1, kAnyInt, entry, problems)) {
                map.br.push_back(b);
            }
        }
    }
    if (const json* bu = arrayOf("bu")) {
        for (std::size_t i = 0; i < bu->size() && !Full(problems, start); ++i) {
            const json& o = (*bu)[i];
            const std::string entry = BuffEntry(file, i);
            TableGameBuff b;
            if (!o.is_object()) {
                problems.push_back(entry + ": needs integers x, y, buff");
                continue;
            }
            if (ReadInt(o, "x", b.x, true, 0, ConstData::mapX - 1, entry, problems) &&
                ReadInt(o, "y", b.y, true, 0, Map::kMaxHeight - 1, entry, problems) &&
                ReadInt(o, "buff", b.buff, true, -kAnyInt - 1, kAnyInt, entry, problems)) {
                map.bu.push_back(b);
            }
        }
    }
    return map;
}

}  // namespace

std::string Map::ResourceName(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "Table/Output/level_%04d", level);
    return name;
}

void Map::CheckTableMap(const TableMap& map, const std::string& file, std::vector<std::string>& problems) {
    if (map.h < 1 || map.h > kMaxHeight) {
        problems.push_back(file + ": map height h=" + std::to_string(map.h) + " is not 1-" +
                           std::to_string(kMaxHeight));
        return;
    }
    // Which entry covers each cell, to find overlapping footprints.
    std::vector<int> owner(static_cast<std::size_t>(map.h) * ConstData::mapX, -1);
    auto cell = [&](int x, int y) -> int& { return owner[static_cast<std::size_t>(y) * ConstData::mapX + x]; };
    const std::size_t start = problems.size();
    for (std::size_t i = 0; i < map.br.size() && !Full(problems, start); ++i) {
        const TableGameBrick& b = map.br[i];
        const std::size_t before = problems.size();
        CheckBrick(b, map.h, BrickEntry(file, i), problems);
        if (problems.size() != before) continue;
        for (int dx = 0; dx < b.w; ++dx) {
            for (int dy = 0; dy < b.h; ++dy) {
                int& o = cell(b.x + dx, b.y + dy);
                if (o >= 0 && problems.size() == before) {
                    problems.push_back(BrickEntry(file, i) + ": overlaps br[" + std::to_string(o) + "] at (" +
                                       std::to_string(b.x + dx) + ", " + std::to_string(b.y + dy) + ")");
                }
                o = static_cast<int>(i);
            }
        }
    }
    for (std::size_t i = 0; i < map.bu.size() && !Full(problems, start); ++i)
        CheckBuff(map.bu[i], map.h, BuffEntry(file, i), owner, problems);
}

std::optional<TableMap> Map::ParseTableMap(const std::string& text, const std::string& file,
                                           std::vector<std::string>* problems) {
    std::vector<std::string> found;
    std::optional<TableMap> map;
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        found.push_back(file + ": not JSON");
    } else {
        map = ReadMap(doc, file, found);
        if (map && found.size() <= kMaxProblems) CheckTableMap(*map, file, found);
    }
    if (found.size() > kMaxProblems) {
        found.resize(kMaxProblems);
        found.push_back(file + ": more problems not listed (only the first " + std::to_string(kMaxProblems) + ")");
    }
    // A caller that collects the problems reports them itself; logging too printed each twice.
    if (problems != nullptr) {
        problems->insert(problems->end(), found.begin(), found.end());
    } else {
        for (const auto& line : found) BF_LOG_ERROR("%s", line.c_str());
    }
    if (!found.empty()) return std::nullopt;
    return map;
}

std::optional<TableMap> Map::GetTableMap(int level) {
    const std::string name = ResourceName(level);
    auto text = engine::Resources::LoadText(name);
    if (!text) {
        BF_LOG_ERROR("%s: missing, level %d refused", name.c_str(), level);
        return std::nullopt;
    }
    return ParseTableMap(*text, name, nullptr);
}

}  // namespace Table
