#include "game/content/GameplayContentCheck.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "engine/res/Resources.h"
#include "game/content/DataBrick.h"
#include "game/content/GameTypes.h"
#include "game/content/TableMap.h"

namespace {

std::optional<std::string> ReadFile(const std::string& path) { return engine::Resources::ReadFile(path); }

std::string Name(int type, int rotation) {
    return "type " + std::to_string(type) + " rotation " + std::to_string(rotation);
}

bool IsConvex(const std::vector<engine::Vec2>& p) {
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const float cross = engine::Cross(b - a, c - b);
        if (std::abs(cross) < 1e-6f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

bool Inside(const std::vector<engine::Vec2>& p, engine::Vec2 q) {
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const float cross = engine::Cross(p[(i + 1) % p.size()] - p[i], q - p[i]);
        if (std::abs(cross) < 1e-6f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

void CheckKind(const BrickData& kind, brickfall::ContentReport& report) {
    const int rotations = kind.enableRotation ? 4 : 1;
    const float half = ConstData::brickSize / 2 + 1e-4f;
    for (int r = 0; r < rotations; ++r) {
        const std::string id = Name(kind.type, r);
        const BrickHpPosiData* label = Data::Brick::GetBrickHpPosiData(kind.type, r);
        if (label == nullptr) report.Problem("Table/brickHpPosi " + id + ": no label position");
        if (kind.type == static_cast<int>(BRICK_SHAPE::circle)) {
            if (label != nullptr && label->position.XY().Length() > half) {
                report.Problem("Table/brickHpPosi " + id + ": label outside the round brick");
            }
            continue;
        }
        const BrickShapeData* shape = Data::Brick::GetBrickShapeData(kind.type, r);
        if (shape == nullptr || shape->arrayPoints.size() < 3) {
            report.Problem("Table/brickShape " + id + ": no outline (balls would pass through)");
            continue;
        }
        if (shape->arrayPoints.size() > 8 || !IsConvex(shape->arrayPoints)) {
            report.Problem("Table/brickShape " + id + ": outline must be convex with 3-8 corners");
        }
        for (const engine::Vec2& p : shape->arrayPoints) {
            if (std::abs(p.x) > half || std::abs(p.y) > half) {
                report.Problem("Table/brickShape " + id + ": corner outside the 0.63 cell");
                break;
            }
        }
        if (label != nullptr && !Inside(shape->arrayPoints, label->position.XY())) {
            report.Problem("Table/brickHpPosi " + id + ": label outside the outline");
        }
    }
}

void CheckCatalogue(const std::string& resDir, brickfall::ContentReport& report) {
    std::string texts[4];
    const char* names[4] = {"Table/brick", "Table/brickColor", "Table/brickShape", "Table/brickHpPosi"};
    for (int i = 0; i < 4; ++i) {
        auto text = ReadFile(resDir + "/" + names[i] + ".json");
        if (!text) report.Problem(std::string(names[i]) + ": missing");
        texts[i] = text.value_or("[]");
    }
    std::vector<std::string> problems;
    Data::Brick::Build(texts[0], texts[1], texts[2], texts[3], &problems);
    for (auto& p : problems) report.Problem(p);
    for (int t = 0; t < kBrickShapeCount; ++t) {
        const BrickData* kind = Data::Brick::GetBrickData(t);
        if (kind == nullptr) {
            report.Problem("Table/brick index " + std::to_string(t) + ": no row for this brick kind");
            continue;
        }
        CheckKind(*kind, report);
    }
    for (int code = 0; code < kBrickColorTypeCount; ++code) {
        if (Data::Brick::GetBrickColorData(code) == nullptr) {
            report.Problem("Table/brickColor color " + std::to_string(code) + ": no colour row");
        }
    }
    report.Count("brick_kinds", static_cast<long>(Data::Brick::bricks.size()));
    report.Count("brick_colors", static_cast<long>(Data::Brick::brickColors.size()));
}

void CheckMaps(const std::string& resDir, brickfall::ContentReport& report) {
    long found = 0, missingLater = 0;
    for (int level = 1; level <= ConstData::levelCount; ++level) {
        const std::string name = Table::Map::ResourceName(level);
        auto text = ReadFile(resDir + "/" + name + ".json");
        if (!text) {
            if (level <= kRequiredMapLevels) {
                report.Problem(name + ": missing (level " + std::to_string(level) + " refused)");
            } else {
                ++missingLater;
            }
            continue;
        }
        ++found;
        std::vector<std::string> problems;
        auto map = Table::Map::ParseTableMap(*text, name, &problems);
        for (auto& p : problems) report.Problem(p);
        if (!map) continue;
        for (std::size_t i = 0; i < map->br.size(); ++i) {
            if (map->br[i].y == 0) report.Problem(name + " br[" + std::to_string(i) + "]: starts on the death line");
        }
    }
    report.Count("level_maps", found);
    report.Count("level_maps_not_written", missingLater);
}

}  // namespace

void CheckGameplayContent(const std::string& resDir, brickfall::ContentReport& report) {
    // The check builds its own catalogue; the one of a running game is put back afterwards.
    auto bricks = Data::Brick::bricks;
    auto colors = Data::Brick::brickColors;
    auto shapes = Data::Brick::brickShape;
    auto labels = Data::Brick::brickHpPosi;
    CheckCatalogue(resDir, report);
    CheckMaps(resDir, report);
    Data::Brick::bricks = std::move(bricks);
    Data::Brick::brickColors = std::move(colors);
    Data::Brick::brickShape = std::move(shapes);
    Data::Brick::brickHpPosi = std::move(labels);
}
