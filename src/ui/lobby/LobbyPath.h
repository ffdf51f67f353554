#pragma once
// The level path's arithmetic: which levels a row of five holds, which way it runs, and the row
// the lobby opens at. Row 0 is the top of the list; the bottom row holds levels 1 to 5.

namespace LobbyPath {

constexpr int kLevelsPerRow = 5;
constexpr float kRowHeight = 140.0f;  // canvas units, every row alike

int RowCount(int levelCount);
// The lowest level of row `row` (its five levels are first .. first + 4).
int FirstLevelOfRow(int levelCount, int row);
// The row that holds `level`.
int RowOfLevel(int levelCount, int level);
// The path winds upward: rows run left to right when their index is odd (the bottom row of 1000
// levels is 199), right to left otherwise.
bool RunsLeftToRight(int row);
// The slot (0 = leftmost) that shows the row's k-th level; a right-to-left language mirrors the
// path, so it starts at the bottom right.
int SlotOfEntry(int row, int k, bool rightToLeft = false);
// Whether the row's last level sits at its right end (where the road climbs to the row above).
bool EndsAtRight(int row, bool rightToLeft);

}  // namespace LobbyPath
