#include "game/board/BoardSnapshot.h"

#include <algorithm>

void BoardSnapshot::Take(const Data::LevelInPlay& play) {
    m_tiles = play.board.m_arrayTiles;
    for (int x = 0; x < ConstData::mapX; ++x) m_feedCurrent[x] = play.board.m_arrayLineTiles[x].current;
    m_states.clear();
    m_states.reserve(play.board.TileStore().size());
    for (const auto& owned : play.board.TileStore()) {
        GameTileData* t = owned.get();
        TileState s{t, t->posiX, t->posiY, 0, false, false};
        if (GameBrickData* b = t->AsBrick()) {
            s.hp = b->hp;
            s.enableBreak = b->enableBreak;
        }
        if (GameBuffData* f = t->AsBuff()) s.isCollision = f->isCollision;
        m_states.push_back(s);
    }
    m_mission = play.board.m_listMissionBrick;
    m_addBallWithBuff = play.addBallWithBuff;
    m_valid = true;
}

void BoardSnapshot::Restore(Data::LevelInPlay& play) const {
    if (!m_valid) return;
    play.board.m_arrayTiles = m_tiles;
    for (int x = 0; x < ConstData::mapX; ++x) play.board.m_arrayLineTiles[x].current = m_feedCurrent[x];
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
    play.board.m_listMissionBrick = m_mission;
    play.addBallWithBuff = m_addBallWithBuff;
}

bool BoardSnapshot::Holds(const GameTileData* tile) const {
    for (const auto& column : m_tiles) {
        if (std::find(column.begin(), column.end(), tile) != column.end()) return true;
    }
    return false;
}
