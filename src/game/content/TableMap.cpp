#include "game/content/TableMap.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/content/DataBrick.h"
#include "game/content/GameTypes.h"

namespace Table {
namespace {

using nlohmann::json;

bool ReadInt(const json& row, const char* key, int& out, bool required) {
    auto it = row.find(key);
    if (it == row.end()) return !required;
    if (!it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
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
    if (b.x < 0 || b.x + b.w > ConstData::mapX) return bad("cells outside the columns 0-10");
    if (b.y < 0 || b.y + b.h > height) return bad("cells outside the map height " + std::to_string(height));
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
    if (!doc.is_object() || !ReadInt(doc, "h", map.h, true)) {
        problems.push_back(file + ": needs an object with the map height h");
        return std::nullopt;
    }
    ReadInt(doc, "l", map.l, false);
    auto arrayOf = [&](const char* key) -> const json* {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_array()) problems.push_back(file + ": " + key + " is not an array");
        return it->is_array() ? &*it : nullptr;
    };
    if (const json* br = arrayOf("br")) {
        for (std::size_t i = 0; i < br->size(); ++i) {
            const json& o = (*br)[i];
            TableGameBrick b;
            if (!o.is_object() || !ReadInt(o, "x", b.x, true) || !ReadInt(o, "y", b.y, true) ||
                !ReadInt(o, "hp", b.hp, true) || !ReadInt(o, "w", b.w, false) || !ReadInt(o, "h", b.h, false) ||
                !ReadInt(o, "t", b.t, true) || !ReadInt(o, "c", b.c, true) || !ReadInt(o, "r", b.r, false) ||
                !ReadInt(o, "e", b.e, false)) {
                problems.push_back(BrickEntry(file, i) + ": needs integers x, y, hp, t, c (w, h, r, e optional)");
                continue;
            }
            map.br.push_back(b);
        }
    }
    if (const json* bu = arrayOf("bu")) {
        for (std::size_t i = 0; i < bu->size(); ++i) {
            const json& o = (*bu)[i];
            TableGameBuff b;
            if (!o.is_object() || !ReadInt(o, "x", b.x, true) || !ReadInt(o, "y", b.y, true) ||
                !ReadInt(o, "buff", b.buff, true)) {
                problems.push_back(BuffEntry(file, i) + ": needs integers x, y, buff");
                continue;
            }
            map.bu.push_back(b);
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
    for (std::size_t i = 0; i < map.br.size(); ++i) {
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
    for (std::size_t i = 0; i < map.bu.size(); ++i) CheckBuff(map.bu[i], map.h, BuffEntry(file, i), owner, problems);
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
        if (map) CheckTableMap(*map, file, found);
    }
    for (const auto& line : found) BF_LOG_ERROR("%s", line.c_str());
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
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
