#pragma once
// The board as a shot found it: cells, feed positions and every occupant's place and points, so
// an undo after the row advance can put the whole board back (the per-shot undo list cannot:
// the advance empties it).

#include <array>
#include <vector>

#include "game/level/IngameData.h"

namespace Data {
struct LevelInPlay;
}

class BoardSnapshot {
public:
    void Take(const Data::LevelInPlay& play);
    // Puts the board back; objects stay with the caller (it re-places them).
    void Restore(Data::LevelInPlay& play) const;
    bool Holds(const GameTileData* tile) const;
    bool IsValid() const { return m_valid; }
    void Invalidate() { m_valid = false; }

private:
    struct TileState {
        GameTileData* tile;
        int posiX, posiY, hp;
        bool enableBreak, isCollision;
    };
    Board::Cells m_tiles{};
    std::array<int, ConstData::mapX> m_feedCurrent{};
    std::vector<TileState> m_states;
    std::vector<GameBrickData*> m_mission;
    int m_addBallWithBuff = 0;
    bool m_valid = false;
};
