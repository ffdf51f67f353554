#pragma once
// The board of the editor: the 13 rows of the map from the session's scroll row, drawn with the
// game's own brick and buff sprites, and the cell under a world point.

#include "engine/scene/Node.h"
#include "ui/editor/EditorMap.h"

namespace EditorBoardView {

// Replaces what `parent` shows with the map's rows [scroll, scroll + 13).
void Draw(engine::Node& parent, const TableMap& map, int scroll);
// The map cell at a world point, or false when the point is off the board.
bool CellAt(engine::Vec2 world, int scroll, int& x, int& y);
// The sprite a buff kind shows on the board.
std::string BuffSprite(int buff);

}  // namespace EditorBoardView
