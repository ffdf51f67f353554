/*
 * Turns a level map into one feed of tiles per column and frees everything again when the level
 * goes. Loading empties the board, sizes the feeds to the map height, then lays bricks before
 * buffs, so a buff wins a slot they share. The tile store owns the occupants; feeds, cells and
 * lists hold bare pointers into it. The board cells are left null here.
 */
#include "game/level/Board.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"

namespace {

// Single precision, halves to the even neighbour (the default rounding mode).

std::array<int, 10> HpRateValues(int hp) {
    // Thresholds fall by a tenth of the hit points per step: 25 gives 22, 20, 18, 15, 12, 10, 8,
    // 5, 2, 0, since 22.5 rounds to 22 and 17.5 to 18.
    std::array<int, 10> out{};
    const float fhp = static_cast<float>(hp);
    const float step = fhp / 10.0f;
    for (int i = 0; i < 9; ++i) {
        const float v = fhp - step * static_cast<float>(i + 1);
        out[static_cast<std::size_t>(i)] = engine::RoundHalfEven(v);
    }
    out[9] = 0;
    return out;
}

void FillBrick(GameBrickData& brick, const TableGameBrick& b) {
    brick.x = b.x;
    brick.y = b.y;
    brick.hp = b.hp;
    brick.prevHp = b.hp;
    brick.width = b.w;
    brick.height = b.h;
    brick.type = static_cast<BRICK_SHAPE>(b.t);
    brick.rotation = static_cast<BRICK_ROTATION_TYPE>(b.r);
    brick.color = b.c;
    brick.eventType = static_cast<BRICK_EVENT_TYPE>(b.e);
    const BrickData* kind = Data::Brick::GetBrickData(b.t);
    // A shape with no record counts as movable; only a record that forbids it or the fix event
    // pins the brick.
    brick.enableMoveDown = (kind == nullptr || kind->moveDown) && brick.eventType != BRICK_EVENT_TYPE::fix;
    brick.enableBreak = brick.type != BRICK_SHAPE::unbreakable;
    brick.hpRateValue = HpRateValues(b.hp);
    if (const BrickColorData* color = Data::Brick::GetBrickColorData(b.c)) brick.colorData = *color;
}

}  // namespace

void Board::Clear() {
    m_listMissionBrick.clear();
    m_listPrevRemoveTiles.clear();
    m_listAdditiveLaserBuff.clear();
    for (auto& feed : m_arrayLineTiles) feed = GameLineTileData{};
    for (auto& column : m_arrayTiles) column.fill(nullptr);
    // The store goes last, so no list, feed or cell points at a freed tile in between.
    m_tileStore.clear();
}

// A tile outside the columns or map rows gets no slot but stays in the store; a filled slot is
// overwritten.
void Board::PutIntoFeed(GameTileData* tile, int x, int y) {
    if (x < 0 || x >= ConstData::mapX) return;
    auto& slots = m_arrayLineTiles[static_cast<std::size_t>(x)].arrayTiles;
    if (y < 0 || y >= static_cast<int>(slots.size())) return;
    slots[static_cast<std::size_t>(y)] = tile;
}

void Board::Load(const TableMap& map) {
    Clear();
    // A negative height would become a huge size in the cast below.
    const int height = std::max(map.h, 0);
    for (auto& feed : m_arrayLineTiles) {
        feed.current = 0;
        feed.arrayTiles.assign(static_cast<std::size_t>(height), nullptr);
    }
    for (const TableGameBrick& b : map.br) {
        auto* brick = NewTile<GameBrickData>();
        FillBrick(*brick, b);
        PutIntoFeed(brick, b.x, b.y);
        CreateBigBrickData(*brick);
        if (!brick->IsUnbreakableKind()) m_listMissionBrick.push_back(brick);
    }
    for (const TableGameBuff& b : map.bu) {
        auto* buff = NewTile<GameBuffData>();
        buff->x = b.x;
        buff->y = b.y;
        buff->type = static_cast<BUFF_TYPE>(b.buff);
        buff->enableMoveDown = true;
        // The slot is indexed directly below, so the range is checked here and not left to
        // PutIntoFeed.
        if (b.x < 0 || b.x >= ConstData::mapX || b.y < 0 || b.y >= height) continue;
        // A brick the buff displaces would never reach the board, so it must not keep the level open.
        if (GameTileData* old =
                m_arrayLineTiles[static_cast<std::size_t>(b.x)].arrayTiles[static_cast<std::size_t>(b.y)]) {
            if (GameBrickData* brick = old->AsBrick()) std::erase(m_listMissionBrick, brick);
        }
        PutIntoFeed(buff, b.x, b.y);
    }
}

// Needs feeds already sized. A 2 by 2 brick at (3, 4) adds (3, 5), (4, 4) and (4, 5), each
// pointing back to it; a 1 by 1 brick adds none.
void Board::CreateBigBrickData(GameBrickData& brick) {
    for (int dx = 0; dx < brick.width; ++dx) {
        for (int dy = 0; dy < brick.height; ++dy) {
            if (dx == 0 && dy == 0) continue;
            auto* cell = NewTile<GameBigBrickData>();
            cell->x = brick.x + dx;
            cell->y = brick.y + dy;
            cell->posiX = cell->x;
            cell->posiY = cell->y;
            cell->enableMoveDown = true;
            cell->originBrickData = &brick;
            PutIntoFeed(cell, cell->x, cell->y);
        }
    }
}
