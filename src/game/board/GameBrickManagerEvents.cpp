// Brick events, laser buffs and items on the board.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/board/BlastPattern.h"
#include "game/board/GameBrickItem.h"
#include "game/board/GameBrickManager.h"
#include "game/board/GameEffectSide.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

// Sends one ordinary hit to each cell of the type's pattern, taken relative to (x, y). The pattern
// decides which cells are struck, and CheckCollision decides what a cell does with the hit.
void GameBrickManager::ApplyBuff(BUFF_TYPE type, int x, int y) {
    for (BlastOffset o : BlastOffsets(type)) CheckCollision(x + o.dx, y + o.dy);
}

// A hit goes through OnCollisionBrick, whereas BombBrick goes straight to ExplosionBrick; buffs
// are left alone here. A secondary cell of a big brick passes the hit to its origin brick, so a
// pattern covering two cells of one big brick sends it two hits.
void GameBrickManager::CheckCollision(int x, int y) {
    GameTileData* tile = m_play->board.Tile(x, y);
    if (tile == nullptr) return;
    if (GameBrickData* brick = tile->AsBrick()) {
        OnCollisionBrick(brick);
    } else if (GameBigBrickData* cell = tile->AsBigBrick()) {
        OnCollisionBrick(cell->originBrickData);
    }
}

void GameBrickManager::CheckBrickEvent(GameBrickData* brick, bool isEnableSFX) {
    const int x = brick->posiX, y = brick->posiY;
    const std::span<const BlastOffset> blast = BlastOffsets(brick->eventType);
    // A non-empty pattern marks the event as a blast and ends the method. Missile and laser events
    // are reached only when their pattern is empty, so giving either one a pattern would turn it
    // into a blast.
    if (!blast.empty()) {
        IngameMeta::Get().playEffect("Boom");
        for (BlastOffset o : blast) BombBrick(x + o.dx, y + o.dy, isEnableSFX);
        return;
    }
    if (brick->eventType == BRICK_EVENT_TYPE::missile) {
        ShotMissile(x, y);
    } else if (brick->eventType == BRICK_EVENT_TYPE::laser) {
        CreateRandomLaser(x, y);
    }
}

// The blast counterpart of CheckCollision: it also reaches buffs, which are handled as if a ball
// had touched them.
void GameBrickManager::BombBrick(int x, int y, bool isEnableSFX) {
    GameTileData* tile = m_play->board.Tile(x, y);
    if (tile == nullptr) return;
    if (GameBrickData* brick = tile->AsBrick()) {
        ExplosionBrick(brick, isEnableSFX);
    } else if (GameBigBrickData* cell = tile->AsBigBrick()) {
        ExplosionBrick(cell->originBrickData, isEnableSFX);
    } else if (GameBuffData* buff = tile->AsBuff()) {
        OnCollisionBuff(buff);
    }
}

void GameBrickManager::ShotMissile(int x, int y) {
    for (GameBrickData* target : GetRandomBrick(3, x, y)) {
        // Without an effect player there is no flight to wait for, so the targets explode at once
        // and the rules still work.
        if (m_effectManager == nullptr) {
            ExplosionBrick(target, true);
            continue;
        }
        m_effectManager->ShowMissileEffect(x, y, target, [this](GameBrickData* hit) {
            // The missile lands later than it was fired. By then its target may have been broken
            // by something else, so the hit counts only while the board still holds that brick in
            // its cell.
            if (!CellHolds(hit)) return;
            IngameMeta::Get().playEffect("Boom");
            if (m_effectManager != nullptr) m_effectManager->ShowMissileExplosionEffect(hit->posiX, hit->posiY);
            ExplosionBrick(hit, true);
        });
    }
}

void GameBrickManager::CreateRandomLaser(int startX, int startY) {
    static constexpr BUFF_TYPE kKinds[4] = {BUFF_TYPE::LASER_UPDOWN, BUFF_TYPE::LASER_LEFTRIGHT, BUFF_TYPE::LASER_CROSS,
                                            BUFF_TYPE::LASER_X};
    auto& rng = engine::Random::Game();
    // The upper bound of Range is exclusive, as the index Range(0, 4) into four kinds shows, so
    // this gives 3, 4 or 5 lasers. Each pass looks up the empty cells again because the previous
    // token has already taken one.
    const int count = rng.Range(3, 6);
    for (int i = 0; i < count; ++i) CheckAndCreateLaserBuff(kKinds[rng.Range(0, 4)], startX, startY);
}

// Places a laser token on a random empty cell, preferring cells from which this type would strike
// a block. If no cell qualifies, any empty cell will do; on a full board nothing is created.
void GameBrickManager::CheckAndCreateLaserBuff(BUFF_TYPE type, int startX, int startY) {
    const std::vector<Cell> empty = GetEmptyTile();
    std::vector<Cell> useful;
    for (const auto& [cx, cy] : empty) {
        bool inColumn = false, inRow = false;
        // The token's own row and column index are skipped, and each scan stops at the first block
        // found. An empty cell (2, 5) with a block at (2, 9) has inColumn true, which is enough
        // for LASER_UPDOWN but not for LASER_CROSS, which also needs a block in row 5.
        for (int r = 0; r < ConstData::mapY && !inColumn; ++r) inColumn = r != cy && IsBlock(cx, r);
        for (int c = 0; c < ConstData::mapX && !inRow; ++c) inRow = c != cx && IsBlock(c, cy);
        const bool strikes = type == BUFF_TYPE::LASER_UPDOWN      ? inColumn
                             : type == BUFF_TYPE::LASER_LEFTRIGHT ? inRow
                             : type == BUFF_TYPE::LASER_CROSS     ? inRow && inColumn
                                                                  : IsAnyBlockX(cx, cy);
        if (strikes) useful.emplace_back(cx, cy);
    }
    const std::vector<Cell>& candidates = useful.empty() ? empty : useful;
    if (candidates.empty()) return;
    const auto [tx, ty] =
        candidates[static_cast<std::size_t>(engine::Random::Game().Range(0, static_cast<int>(candidates.size())))];
    GameBuffData* buff = m_play->board.NewTile<GameBuffData>();
    buff->type = type;
    buff->x = buff->posiX = tx;
    buff->y = buff->posiY = ty;
    buff->enableMoveDown = true;
    // The data takes the cell before the effect starts, so a later laser of the same event cannot
    // choose it as well.
    m_play->board.SetTile(tx, ty, buff);
    // Listed at once, not on landing: an undo before the token lands must take the cell back too.
    m_play->board.m_listAdditiveLaserBuff.push_back(buff);
    // Runs when the effect arrives, which may be after the token was removed or moved. It
    // therefore checks that the board still holds the token, skips one that already has an object,
    // and uses its current posiX and posiY, not tx and ty.
    auto land = [this, buff] {
        if (CellHolds(buff) && buff->buffItem == nullptr) SetBuff(buff, buff->posiX, buff->posiY);
    };
    if (m_effectManager != nullptr) {
        m_effectManager->ShowEffectAddLser(type, startX, startY, tx, ty, land);
    } else {
        land();
    }
}

// The picked targets are kept between strikes, so repeated hits strike the same bricks. As soon as
// one of them has left its cell the whole list is picked again, around the brick that asked. The
// round change and both kinds of undo also drop the list.
const std::vector<GameBrickData*>& GameBrickManager::LightningTargets(GameBrickData* brick) {
    bool stale = !m_listLightningTarget.has_value();
    if (!stale) {
        for (GameBrickData* t : *m_listLightningTarget) stale = stale || !CellHolds(t);
    }
    if (stale) m_listLightningTarget = GetRandomBrick(5, brick->posiX, brick->posiY);
    return *m_listLightningTarget;
}

void GameBrickManager::Lightning(GameBrickData* brick) {
    // A strike that hits another lightning brick (through the splash) must not strike again
    // from inside this one, or two such bricks would bounce strikes until one breaks.
    if (brick->brickItem == nullptr || m_isLightningRunning) return;
    // A copy, because the hits below can change the board and the member list with it, while the
    // loop and ShowLightning need one stable list.
    const std::vector<GameBrickData*> targets = LightningTargets(brick);
    if (targets.empty()) return;
    m_isLightningRunning = true;
    IngameMeta::Get().playEffect("Lightning");
    for (GameBrickData* t : targets) OnCollisionBrick(t);
    m_isLightningRunning = false;
    // The strikes may have broken this brick too, so the bolts are drawn only if it still has hp
    // and an object.
    if (brick->hp > 0 && brick->brickItem != nullptr) brick->brickItem->ShowLightning(targets);
}

void GameBrickManager::ApplyItem(ITEM_TYPE type) {
    auto& meta = IngameMeta::Get();
    // An item changes the board after the shot: an undo must not take its effect away.
    if (type == ITEM_TYPE::REDUCE_HP || type == ITEM_TYPE::REMOVE_LASTLINE) m_snapshot.Invalidate();
    if (type == ITEM_TYPE::REMOVE_LASTLINE) {
        meta.playEffect("BuffTouch");
        RemoveLastLine(false);
        return;
    }
    if (type != ITEM_TYPE::REDUCE_HP) return;
    meta.playEffect("RemoveHp");
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* tile = m_play->board.Tile(x, y);
            GameBrickData* brick = tile != nullptr ? tile->AsBrick() : nullptr;
            // Only a brick's origin cell answers AsBrick, so a big brick is reduced once, not once
            // per cell. Bricks that cannot be broken at the moment are skipped.
            if (brick == nullptr || !brick->enableBreak) continue;
            if (brick->hp <= 5) {
                ExplosionBrick(brick, true);
                continue;
            }
            // Integer division rounds the loss down: hp 6 loses 3 and keeps 3, hp 11 loses 5 and
            // keeps 6. Since 5 or less has already exploded above, no brick is left below 3 here.
            const int lost = brick->hp / 2;
            brick->hp -= lost;
            if (m_effectManager != nullptr) m_effectManager->ShowReduceHpEffect(*brick, lost);
            if (brick->brickItem != nullptr) {
                brick->brickItem->SetHp();
                brick->brickItem->EffectReduceHpItem();
            }
        }
    }
    CommitOutsideShot();
}

void GameBrickManager::CommitOutsideShot() {
    // Outside a shot (items in READY, the rows a continue removes) the change is paid for and
    // kept: an undo of the coming shot must not bring those bricks or points back.
    if (m_play->m_state == GAME_STATE::SHOT) return;
    // RestoreStage puts back the listed tiles and resets hp to prevHp. Emptying the list and
    // copying hp into prevHp makes the present board the one it returns to.
    m_play->board.m_listPrevRemoveTiles.clear();
    for (GameBrickData* b : m_play->board.m_listMissionBrick) b->prevHp = b->hp;
}

// Searches upward from row 0 and force-breaks the first row that has a breakable brick, then
// stops. Rows holding only buffs, unbreakable kinds or secondary cells of big bricks are passed
// over; false means no row qualified.
bool GameBrickManager::RemoveLastLine(bool isEnableSFX) {
    m_snapshot.Invalidate();
    for (int y = 0; y < ConstData::mapY; ++y) {
        bool any = false;
        for (int x = 0; x < ConstData::mapX; ++x) {
            GameTileData* tile = m_play->board.Tile(x, y);
            GameBrickData* brick = tile != nullptr ? tile->AsBrick() : nullptr;
            if (brick == nullptr || brick->IsUnbreakableKind()) continue;
            ExplosionForceBrick(brick, isEnableSFX);
            any = true;
        }
        if (any) {
            // Column 5 is the middle of the 11 columns, numbered 0 to 10.
            if (m_effectManager != nullptr) m_effectManager->ShowLaserEffect(5, y, BUFF_TYPE::LASER_LEFTRIGHT);
            CommitOutsideShot();
            return true;
        }
    }
    return false;
}
