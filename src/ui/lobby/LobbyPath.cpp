/*
 * Integer arithmetic that maps levels to list rows counted from the top, so higher levels get
 * smaller row indexes.
 */
#include "ui/lobby/LobbyPath.h"

namespace LobbyPath {

int RowCount(int levelCount) { return levelCount <= 0 ? 0 : (levelCount - 1) / kLevelsPerRow + 1; }

int FirstLevelOfRow(int levelCount, int row) {
    // With 1000 levels, row 0 gives 1000 - 4 - 0 = 996 and row 199 gives 1.
    return RowCount(levelCount) * kLevelsPerRow - (kLevelsPerRow - 1) - kLevelsPerRow * row;
}

int RowOfLevel(int levelCount, int level) { return RowCount(levelCount) - 1 - (level - 1) / kLevelsPerRow; }

bool RunsLeftToRight(int row) { return row % 2 == 1; }

int SlotOfEntry(int row, int k, bool rightToLeft) {
    return RunsLeftToRight(row) != rightToLeft ? k : kLevelsPerRow - 1 - k;
}

bool EndsAtRight(int row, bool rightToLeft) { return RunsLeftToRight(row) != rightToLeft; }

}  // namespace LobbyPath
