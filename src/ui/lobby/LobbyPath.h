#pragma once
// The level path's arithmetic: which levels a row of five holds, which way it runs, and the row
// the lobby opens at. Row 0 is the top of the list; the bottom row holds levels 1 to 5.

namespace LobbyPath {

constexpr int kLevelsPerRow = 5;
constexpr float kRowHeight = 140.0f;  // canvas units, every row alike

int RowCount(int levelCount);
// The lowest level of row `row` (its five levels are first .. first + 4).
int FirstLevelOfRow(int levelCount, int row);
// The path winds upward: rows run left to right when their index is odd (the bottom row of 1000
// levels is 199), right to left otherwise.
bool RunsLeftToRight(int row);
// The slot (0 = leftmost) that shows the row's k-th level.
int SlotOfEntry(int row, int k);
// The row put at the top edge so the row of `openLevel` lands about in the middle of a view
// `viewHeight` units high; never negative.
int JumpRow(int levelCount, int openLevel, float viewHeight);

}  // namespace LobbyPath
