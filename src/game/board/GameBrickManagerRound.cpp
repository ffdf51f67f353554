// The end of a shot: the row advance and the undo.

#include "engine/scene/Node.h"
#include "game/board/GameBrickItem.h"
#include "game/board/GameBrickManager.h"
#include "game/board/GameBuffItem.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

// Ends the undo by lists: they are emptied and prevHp takes the present hp. From here until the
// snapshot is invalidated, RestoreStage goes back through the snapshot instead.
engine::SequenceHandle GameBrickManager::SetNextRound() {
    m_play->board.m_listPrevRemoveTiles.clear();
    m_play->board.m_listAdditiveLaserBuff.clear();
    for (GameBrickData* b : m_play->board.m_listMissionBrick) b->prevHp = b->hp;
    m_listLightningTarget.reset();
    m_advancedSinceShot = true;
    m_advance = StartSequence(AdvanceSequence());
    // This handle covers only the steps up to the start of the slide. The landing runs under
    // m_landing, so a caller that needs a settled board must use IsAdvancing or wait for
    // ADVANCE_DONE.
    return m_advance;
}

engine::Sequence GameBrickManager::AdvanceSequence() {
    // The pause lets the touched buffs fade before the rows move; when none was touched, the
    // advance goes on without it.
    if (RemoveTouchedBuffs()) {
        auto fade = engine::WaitScaledSeconds(0.3f);
        co_await fade;
    }
    // The order matters: moving the data down frees cells in the top row, the new row fills them,
    // and only then can the view slide old and new objects together.
    MoveDownData();
    CreateNewTopBlock();
    MoveDownView();
    // Started after the moves, so it hears them land in the frame they land.
    m_landing = StartSequence(LandingSequence());
}

engine::Sequence GameBrickManager::LandingSequence() {
    co_await engine::WaitUntil<&GameBrickManager::HasBoardLanded>(this);
    // Row 0 is emptied of buffs only after the slide, so they are seen arriving. The report comes
    // last, when the rules can read the finished row layout.
    RemoveRowZeroBuffs();
    Controller::Ingame::Report(*m_play, GAME_FACT::ADVANCE_DONE);
}

// Buffs marked isCollision stay on the board through the shot and are taken off here. The result
// tells the advance whether there is a fade to wait for.
bool GameBrickManager::RemoveTouchedBuffs() {
    bool removed = false;
    for (int y = 0; y < ConstData::mapY; ++y) {
        for (int x = 0; x < ConstData::mapX; ++x) {
            GameTileData* tile = m_play->board.Tile(x, y);
            GameBuffData* buff = tile != nullptr ? tile->AsBuff() : nullptr;
            if (buff == nullptr || !buff->isCollision) continue;
            RemoveBuffWithEffect(buff);
            removed = true;
        }
    }
    return removed;
}

// Fills the new cell and updates the tile's position, but does not clear the old cell; callers do
// that first.
void GameBrickManager::MoveTile(GameTileData* tile, int x, int y) {
    m_play->board.SetTile(x, y, tile);
    tile->posiX = x;
    tile->posiY = y;
}

// Moves a brick with its whole footprint, or not at all: one occupied cell under any of its
// columns blocks it. Call it only for y of 1 or more, since it looks at row y - 1.
bool GameBrickManager::MoveBrickDown(GameBrickData* brick) {
    // Copied because the origin cell moves first, and MoveTile then changes the brick's own posiY
    // while the loops still need the old one.
    const int x = brick->posiX, y = brick->posiY;
    for (int dx = 0; dx < brick->width; ++dx) {
        if (x + dx >= ConstData::mapX || m_play->board.Tile(x + dx, y - 1) != nullptr) return false;
    }
    // Column by column from the bottom up; cells still in the feed above the board stay there.
    for (int dx = 0; dx < brick->width; ++dx) {
        // A 2 x 2 brick at (3, 4) moves (3, 4) to (3, 3), then (3, 5) to (3, 4), then does the
        // same for column 4. Going upward, each target cell has just been vacated.
        for (int dy = 0; dy < brick->height && y + dy < ConstData::mapY; ++dy) {
            GameTileData* cell = m_play->board.Tile(x + dx, y + dy);
            if (cell == nullptr ||
                (cell != brick && (cell->AsBigBrick() == nullptr || cell->AsBigBrick()->originBrickData != brick))) {
                continue;  // that part of the footprint has not come onto the board yet
            }
            m_play->board.SetTile(x + dx, y + dy, nullptr);
            MoveTile(cell, x + dx, y + dy - 1);
        }
    }
    return true;
}

// Rows are handled from the bottom up, so a tile that moves makes room for the one above it in the
// same pass, and a blocked tile holds up those resting on it. Secondary cells match neither
// branch; their origin brick carries them.
void GameBrickManager::MoveDownData() {
    for (int y = 1; y < ConstData::mapY; ++y) {
        for (int x = 0; x < ConstData::mapX; ++x) {
            GameTileData* tile = m_play->board.Tile(x, y);
            if (tile == nullptr) continue;
            if (GameBuffData* buff = tile->AsBuff()) {
                if (buff->enableMoveDown && m_play->board.Tile(x, y - 1) == nullptr) {
                    m_play->board.SetTile(x, y, nullptr);
                    MoveTile(buff, x, y - 1);
                }
            } else if (GameBrickData* brick = tile->AsBrick()) {
                if (brick->enableMoveDown) MoveBrickDown(brick);
                // The flip does not depend on the move: a blocked brick changes state too.
                if (brick->type == BRICK_SHAPE::open_and_close) brick->enableBreak = !brick->enableBreak;
            }
        }
    }
}

void GameBrickManager::CreateNewTopBlock() {
    const int top = ConstData::mapY - 1;
    SetBlockData(top);
    for (int x = 0; x < ConstData::mapX; ++x) {
        GameTileData* tile = m_play->board.Tile(x, top);
        if (tile == nullptr) continue;
        if (GameBrickData* brick = tile->AsBrick()) {
            // New objects start one cell above the board, at row 13 for top row 12, and
            // MoveDownView slides them in. A tile that was blocked in the top row already has its
            // object and keeps it.
            if (brick->brickItem == nullptr) SetBrick(brick, x, top, x, top + 1);
        } else if (GameBuffData* buff = tile->AsBuff()) {
            if (buff->buffItem == nullptr) SetBuff(buff, x, top, x, top + 1);
        } else {
            tile->posiX = x;
            tile->posiY = top;
        }
    }
}

void GameBrickManager::MoveDownView() {
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* tile = m_play->board.Tile(x, y);
            if (tile == nullptr) continue;
            const engine::Vec3 to = CellPosition(x, y);
            if (GameBrickData* brick = tile->AsBrick(); brick != nullptr && brick->brickItem != nullptr) {
                GameBrickItem* item = brick->brickItem;
                // Objects whose cell did not change get a move as well, so their landing step
                // still runs. Colliders are brought to the new position only on landing; for
                // buffs, SetNextRound does that itself.
                MoveObject(item, item->GetNode()->LocalPosition(), to, kMoveDownSec, EASING_TYPE::easeOutBack, [item] {
                    item->SetNextRound();
                    item->SyncCollider();
                });
            } else if (GameBuffData* buff = tile->AsBuff(); buff != nullptr && buff->buffItem != nullptr) {
                GameBuffItem* item = buff->buffItem;
                MoveObject(item, item->GetNode()->LocalPosition(), to, kMoveDownSec, EASING_TYPE::easeOutBack,
                           [item] { item->SetNextRound(); });
            }
        }
    }
    IngameMeta::Get().playEffect("BrickDown");
}

void GameBrickManager::RemoveRowZeroBuffs() {
    for (int x = 0; x < ConstData::mapX; ++x) {
        GameTileData* tile = m_play->board.Tile(x, 0);
        if (GameBuffData* buff = tile != nullptr ? tile->AsBuff() : nullptr) RemoveBuffWithEffect(buff);
    }
}

void GameBrickManager::RestoreAdvance() {
    // Both sequences stop before the moves do. Otherwise the landing sequence could find no moves
    // running, clear row 0 and report an advance that is being undone.
    m_advance.Stop();
    m_landing.Stop();
    StopMoves();
    // Objects of occupants the shot's start did not have (the new top row, laser buffs) go back.
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* tile = m_play->board.Tile(x, y);
            if (tile == nullptr || m_snapshot.Holds(tile)) continue;
            if (GameBrickData* brick = tile->AsBrick()) {
                ReturnBrickItem(brick->brickItem);
                brick->brickItem = nullptr;
            } else if (GameBuffData* buff = tile->AsBuff()) {
                ReturnBuffItem(buff->buffItem);
                buff->buffItem = nullptr;
            }
        }
    }
    m_snapshot.Restore(*m_play);
    // A snapshot serves one undo only. With it invalid, a second RestoreStage takes the list path,
    // whose lists are emptied below.
    m_snapshot.Invalidate();
    m_advancedSinceShot = false;
    m_play->board.m_listPrevRemoveTiles.clear();
    m_play->board.m_listAdditiveLaserBuff.clear();
    m_listLightningTarget.reset();
    SetFirst();
}

void GameBrickManager::RestoreStage() {
    if (CanRestoreAdvance()) {
        RestoreAdvance();
        return;
    }
    // Removed tiles return to the position they still carry. A returned buff gives back the balls
    // it had added, and a returned brick rejoins the mission list unless it is of an unbreakable
    // kind.
    for (GameTileData* tile : m_play->board.m_listPrevRemoveTiles) {
        m_play->board.SetTile(tile->posiX, tile->posiY, tile);
        if (GameBuffData* buff = tile->AsBuff()) m_play->addBallWithBuff -= AddBallCountOf(buff->type);
        if (GameBrickData* brick = tile->AsBrick(); brick != nullptr && !brick->IsUnbreakableKind()) {
            m_play->board.m_listMissionBrick.push_back(brick);
        }
    }
    for (GameBuffData* laser : m_play->board.m_listAdditiveLaserBuff) RemoveBuffWithEffect(laser);
    m_play->board.m_listPrevRemoveTiles.clear();
    m_play->board.m_listAdditiveLaserBuff.clear();
    m_listLightningTarget.reset();
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* tile = m_play->board.Tile(x, y);
            if (tile == nullptr) continue;
            // Runs after the removed tiles are back, so they are reset along with those that
            // survived. Clearing isCollision keeps a touched buff from being removed at the next
            // advance.
            if (GameBrickData* brick = tile->AsBrick()) brick->hp = brick->prevHp;
            if (GameBuffData* buff = tile->AsBuff()) buff->isCollision = false;
        }
    }
    SetFirst();
}
