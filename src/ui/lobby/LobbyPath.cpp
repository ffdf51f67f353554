#include "ui/lobby/LobbyPath.h"

#include <algorithm>
#include <cmath>

namespace LobbyPath {

int RowCount(int levelCount) { return levelCount <= 0 ? 0 : (levelCount - 1) / kLevelsPerRow + 1; }

int FirstLevelOfRow(int levelCount, int row) {
    return RowCount(levelCount) * kLevelsPerRow - (kLevelsPerRow - 1) - kLevelsPerRow * row;
}

bool RunsLeftToRight(int row) { return row % 2 == 1; }

int SlotOfEntry(int row, int k) { return RunsLeftToRight(row) ? k : kLevelsPerRow - 1 - k; }

int JumpRow(int levelCount, int openLevel, float viewHeight) {
    // Halves go to the even neighbour, so a view of 2.5 rows' half lifts the path by 2.
    const int half = static_cast<int>(std::nearbyint(viewHeight / kRowHeight * 0.5f));
    const int row = (levelCount - 1) / kLevelsPerRow - (openLevel - 1) / kLevelsPerRow - half;
    return std::max(row, 0);
}

}  // namespace LobbyPath
