#pragma once
// The brick catalogue at run time (kinds, colour ramps, outlines, label positions), built once
// from the tables "Table/brick", "Table/brickColor", "Table/brickShape" and "Table/brickHpPosi".

#include <string>
#include <vector>

#include "game/content/BrickRecords.h"

namespace Data {

struct Brick {
    static inline std::vector<BrickData> bricks;
    static inline std::vector<BrickColorData> brickColors;
    static inline std::vector<BrickShapeData> brickShape;
    static inline std::vector<BrickHpPosiData> brickHpPosi;

    // First match in array order, or null.
    static const BrickData* GetBrickData(int type);
    static const BrickColorData* GetBrickColorData(int code);
    static const BrickShapeData* GetBrickShapeData(int type, int rotation);
    static const BrickHpPosiData* GetBrickHpPosiData(int type, int rotation);

    // Builds the catalogue from the four table texts. A table that is not a JSON array of rows
    // leaves the catalogue empty; a bad row is skipped. Each problem appends one line naming
    // the file and the entry. True when nothing was wrong.
    static bool Build(const std::string& brickText, const std::string& colorText, const std::string& shapeText,
                      const std::string& hpPosiText, std::vector<std::string>* problems);
    // Reads the four tables from the packaged resources and builds.
    static bool Load(std::vector<std::string>* problems = nullptr);
    static bool IsLoaded() { return !bricks.empty(); }
    static void Clear();
};

}  // namespace Data
