#pragma once
// The board of one game: its cells, the column feeds the map rows come from, the store that owns
// every occupant, and the lists the rules keep (mission bricks, this shot's removals, the laser
// buffs a laser brick placed). Plain data and rules, no scene: a test can build one alone.

#include <array>
#include <memory>
#include <vector>

#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"

struct TableMap;

class Board {
public:
    using Cells = std::array<std::array<GameTileData*, ConstData::mapY>, ConstData::mapX>;  // [column][row]

    static bool InBoard(int x, int y) { return x >= 0 && x < ConstData::mapX && y >= 0 && y < ConstData::mapY; }
    // Outside the board there is nothing.
    GameTileData* Tile(int x, int y) const { return InBoard(x, y) ? m_arrayTiles[x][y] : nullptr; }
    void SetTile(int x, int y, GameTileData* tile) {
        if (InBoard(x, y)) m_arrayTiles[x][y] = tile;
    }

    // A new occupant owned by the board until the next Load or Clear.
    template <typename T>
    T* NewTile() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        m_tileStore.push_back(std::move(owned));
        return raw;
    }

    // The feeds and mission list of a map; the cells stay empty until rows are fed in.
    void Load(const TableMap& map);
    // The further cells of a large brick, into the feeds.
    void CreateBigBrickData(GameBrickData& brick);
    // Empties cells, feeds and lists, and frees every occupant.
    void Clear();
    // Every occupant of the game, in the order made.
    const std::vector<std::unique_ptr<GameTileData>>& TileStore() const { return m_tileStore; }

    Cells m_arrayTiles{};
    std::array<GameLineTileData, ConstData::mapX> m_arrayLineTiles;
    std::vector<GameBrickData*> m_listMissionBrick;
    std::vector<GameTileData*> m_listPrevRemoveTiles;
    std::vector<GameBuffData*> m_listAdditiveLaserBuff;

private:
    void PutIntoFeed(GameTileData* tile, int x, int y);

    // Pointers in cells, feeds and lists stay valid until the next Load or Clear.
    std::vector<std::unique_ptr<GameTileData>> m_tileStore;
};
