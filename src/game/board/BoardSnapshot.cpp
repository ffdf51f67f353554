#include "game/board/BoardSnapshot.h"

#include <algorithm>

using Data::Ingame;

void BoardSnapshot::Take() {
    m_tiles = Ingame::board.m_arrayTiles;
    for (int x = 0; x < ConstData::mapX; ++x) m_feedCurrent[x] = Ingame::board.m_arrayLineTiles[x].current;
    m_states.clear();
    m_states.reserve(Ingame::board.TileStore().size());
    for (const auto& owned : Ingame::board.TileStore()) {
        GameTileData* t = owned.get();
        TileState s{t, t->posiX, t->posiY, 0, false, false};
        if (GameBrickData* b = t->AsBrick()) {
            s.hp = b->hp;
            s.enableBreak = b->enableBreak;
        }
        if (GameBuffData* f = t->AsBuff()) s.isCollision = f->isCollision;
        m_states.push_back(s);
    }
    m_mission = Ingame::board.m_listMissionBrick;
    m_addBallWithBuff = Ingame::addBallWithBuff;
    m_valid = true;
}

void BoardSnapshot::Restore() const {
    if (!m_valid) return;
    Ingame::board.m_arrayTiles = m_tiles;
    for (int x = 0; x < ConstData::mapX; ++x) Ingame::board.m_arrayLineTiles[x].current = m_feedCurrent[x];
    for (const TileState& s : m_states) {
        s.tile->posiX = s.posiX;
        s.tile->posiY = s.posiY;
        if (GameBrickData* b = s.tile->AsBrick()) {
            b->hp = s.hp;
            b->prevHp = s.hp;
            b->enableBreak = s.enableBreak;
        }
        if (GameBuffData* f = s.tile->AsBuff()) f->isCollision = s.isCollision;
    }
    Ingame::board.m_listMissionBrick = m_mission;
    Ingame::addBallWithBuff = m_addBallWithBuff;
}

bool BoardSnapshot::Holds(const GameTileData* tile) const {
    for (const auto& column : m_tiles) {
        if (std::find(column.begin(), column.end(), tile) != column.end()) return true;
    }
    return false;
}
