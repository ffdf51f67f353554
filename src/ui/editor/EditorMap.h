#pragma once
// The level being edited: a map of bricks and buffs on the 11 columns, changed one cell at a
// time. It is only ever written through the loader's own checks, so the game reads what it saves.

#include <optional>
#include <string>
#include <vector>

#include "game/content/TableMap.h"

// What a click on a cell puts there.
struct EditorBrush {
    enum class Tool { Brick, Buff, Erase };
    Tool tool = Tool::Brick;
    TableGameBrick brick;  // x and y are taken from the cell
    int buff = 0;          // BUFF_TYPE
};

class EditorMap {
public:
    static constexpr int kMinRows = 1;

    EditorMap() = default;
    explicit EditorMap(TableMap map) : m_map(std::move(map)) {}

    const TableMap& Map() const { return m_map; }
    TableMap& Map() { return m_map; }

    // The brick whose footprint covers the cell, or -1; the buff standing on it, or -1.
    int BrickAt(int x, int y) const;
    int BuffAt(int x, int y) const;
    // Puts the brush on the cell: whatever the new footprint covers goes first. A footprint that
    // does not fit the columns is moved left to fit; one above the map's height is not placed.
    bool Apply(const EditorBrush& brush, int x, int y);
    // The map's height in rows; entries above a lower height go with the rows.
    void SetRows(int rows);

    // The map as the level file holds it (one compact JSON line, keys in file order).
    std::string ToText() const;
    // Checks the map with the loader (its text read back exactly as the game will read it); the
    // problems are the loader's lines. True when the game would accept it.
    bool Check(const std::string& file, std::vector<std::string>& problems) const;

private:
    void RemoveCovering(int x, int y, int w, int h);

    TableMap m_map;
};
