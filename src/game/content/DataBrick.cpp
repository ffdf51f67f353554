#include "game/content/DataBrick.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace Data {
namespace {

using nlohmann::json;

void Report(std::vector<std::string>* problems, const std::string& line) {
    BF_LOG_ERROR("%s", line.c_str());
    if (problems != nullptr) problems->push_back(line);
}

// A top-level array of objects, or nothing.
std::vector<json> ParseRows(const std::string& text, const std::string& file, std::vector<std::string>* problems) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        Report(problems, file + ": not a JSON array of rows");
        return {};
    }
    return doc.get<std::vector<json>>();
}

// Whole 64-bit value checked first: 4294967296 must not be taken as 0.
bool ReadInt(const json& row, const char* key, int& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer() ||
        (it->is_number_unsigned() && it->get<std::uint64_t>() > INT_MAX)) {
        return false;
    }
    const std::int64_t v = it->get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
// Outline and label points lie within a brick of a few units; 1e300 would not fit a float.
bool ReadFloat(const json& row, const char* key, float& out) {
    constexpr double kMaxUnits = 1000.0;
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return false;
    const double v = it->get<double>();
    if (!(v >= -kMaxUnits && v <= kMaxUnits)) return false;
    out = static_cast<float>(v);
    return true;
}
bool ReadBool(const json& row, const char* key, bool& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

std::string Entry(const std::string& file, std::size_t i) { return file + " row " + std::to_string(i); }

void BuildKinds(const std::vector<json>& rows, std::vector<std::string>* problems) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& r = rows[i];
        BrickData d;
        if (!r.is_object() || !ReadInt(r, "index", d.index) || !ReadBool(r, "breachable", d.enableBreak) ||
            !ReadBool(r, "movedown", d.moveDown) || !ReadBool(r, "color_exchange", d.enableChangeColor) ||
            !ReadBool(r, "rotation", d.enableRotation)) {
            Report(problems, Entry("Table/brick", i) + ": needs index, breachable, movedown, color_exchange, rotation");
            continue;
        }
        if (d.index < 0 || d.index >= kBrickShapeCount) {
            Report(problems, Entry("Table/brick", i) + ": index " + std::to_string(d.index) + " is not a brick kind");
            continue;
        }
        d.type = d.index;
        Brick::bricks.push_back(d);
    }
}

void BuildColors(const std::vector<json>& rows, std::vector<std::string>* problems) {
    static const char* kKeys[10] = {"color",    "color_90", "color_80", "color_70", "color_60",
                                    "color_50", "color_40", "color_30", "color_20", "color_10"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& r = rows[i];
        BrickColorData d;
        bool ok = r.is_object() && ReadInt(r, "index", d.index) && ReadInt(r, "color", d.color);
        for (int k = 0; ok && k < 10; ++k) {
            int v = -1;
            ok = ReadInt(r, kKeys[k], v) && v >= 0 && v < kBrickColorTypeCount;
            d.m_arrayColor[k] = static_cast<BRICK_COLOR_TYPE>(v);
        }
        if (!ok) {
            Report(problems, Entry("Table/brickColor", i) + ": needs index, color and color_90..color_10 codes 0-8");
            continue;
        }
        Brick::brickColors.push_back(d);
    }
}

struct PointRow {
    int type = 0, rotation = 0;
    float x = 0, y = 0;
};

std::vector<PointRow> ReadPoints(const std::vector<json>& rows, const std::string& file,
                                 std::vector<std::string>* problems) {
    std::vector<PointRow> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PointRow p;
        if (!rows[i].is_object() || !ReadInt(rows[i], "type", p.type) || !ReadInt(rows[i], "rotation", p.rotation) ||
            !ReadFloat(rows[i], "x", p.x) || !ReadFloat(rows[i], "y", p.y)) {
            Report(problems, Entry(file, i) + ": needs type, rotation, x, y");
            continue;
        }
        out.push_back(p);
    }
    return out;
}

void BuildShapes(const std::vector<PointRow>& points) {
    for (const BrickData& kind : Brick::bricks) {
        if (kind.type == static_cast<int>(BRICK_SHAPE::circle)) continue;
        const int rotations = kind.enableRotation ? 4 : 1;
        for (int rot = 0; rot < rotations; ++rot) {
            BrickShapeData s{kind.type, rot, {}};
            for (const PointRow& p : points) {
                if (p.type == kind.type && p.rotation == rot) s.arrayPoints.push_back({p.x, p.y});
            }
            Brick::brickShape.push_back(std::move(s));
        }
    }
}

}  // namespace

const BrickData* Brick::GetBrickData(int type) {
    for (const auto& b : bricks) {
        if (b.type == type) return &b;
    }
    return nullptr;
}
const BrickColorData* Brick::GetBrickColorData(int code) {
    for (const auto& c : brickColors) {
        if (c.color == code) return &c;
    }
    return nullptr;
}
const BrickShapeData* Brick::GetBrickShapeData(int type, int rotation) {
    for (const auto& s : brickShape) {
        if (s.type == type && s.rotation == rotation) return &s;
    }
    return nullptr;
}
const BrickHpPosiData* Brick::GetBrickHpPosiData(int type, int rotation) {
    for (const auto& p : brickHpPosi) {
        if (p.type == type && p.rotation == rotation) return &p;
    }
    return nullptr;
}

void Brick::Clear() {
    bricks.clear();
    brickColors.clear();
    brickShape.clear();
    brickHpPosi.clear();
}

bool Brick::Build(const std::string& brickText, const std::string& colorText, const std::string& shapeText,
                  const std::string& hpPosiText, std::vector<std::string>* problems) {
    Clear();
    std::vector<std::string> local;
    std::vector<std::string>* sink = problems != nullptr ? problems : &local;
    const std::size_t before = sink->size();
    BuildKinds(ParseRows(brickText, "Table/brick", sink), sink);
    BuildColors(ParseRows(colorText, "Table/brickColor", sink), sink);
    BuildShapes(ReadPoints(ParseRows(shapeText, "Table/brickShape", sink), "Table/brickShape", sink));
    for (const PointRow& p : ReadPoints(ParseRows(hpPosiText, "Table/brickHpPosi", sink), "Table/brickHpPosi", sink)) {
        brickHpPosi.push_back({p.type, p.rotation, {p.x, p.y, -4.0f}});
    }
    return sink->size() == before;
}

bool Brick::Load(std::vector<std::string>* problems) {
    auto read = [problems](const char* path) {
        auto text = engine::Resources::LoadText(path);
        if (!text) Report(problems, std::string(path) + ": missing");
        return text.value_or("");
    };
    const std::string a = read("Table/brick"), b = read("Table/brickColor"), c = read("Table/brickShape"),
                      d = read("Table/brickHpPosi");
    return Build(a, b, c, d, problems);
}

}  // namespace Data
