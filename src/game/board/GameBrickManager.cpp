/*
 * Keeps the level's tile grid in step with the scene objects that show it. SetScene has to come
 * first, because the rest works on the level it hands over; Init then feeds tiles into the empty
 * cells, and SetFirst or SetFirstBrick gives them objects, at once or by a staggered fly-in. A
 * ball contact comes back through the callback bound to an object, lowers the brick's points, and
 * at zero clears its cells, pools its object and tells the board. Tile data lives on after leaving
 * the grid, so the hit and removal paths ask CellHolds whether a tile still stands there.
 */
#include "game/board/GameBrickManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/board/GameBrickItem.h"
#include "game/board/GameBuffItem.h"
#include "game/board/GameEffectSide.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "util/Move.h"

// Local position under the board root: cell (0, 0) is the origin, and cell (2, 3) lies two gaps
// along x and three along y.
engine::Vec3 GameBrickManager::CellPosition(int x, int y) {
    return {static_cast<float>(x) * ConstData::blockGap, static_cast<float>(y) * ConstData::blockGap, 0};
}

void GameBrickManager::SetScene(engine::Node* rootBlock, engine::Node* rootHide, GameEffectSide* effects,
                                Data::LevelInPlay& play) {
    // Kept as a pointer, so the level has to outlive this manager's use of it.
    m_play = &play;
    m_transRootBlock = rootBlock;
    m_transRootHide = rootHide;
    m_effectManager = effects;
}

void GameBrickManager::Init(ExplosionAction onExplosionBrick, BuffAction onCollisionBuff) {
    m_actionExplosionBrick = std::move(onExplosionBrick);
    m_actionCollisionBuff = std::move(onCollisionBuff);
    m_play->board.m_listPrevRemoveTiles.clear();
    m_play->board.m_listAdditiveLaserBuff.clear();
    // Rows fill from 0 upward, so the origin cell of a large brick, which has its lowest x and y,
    // is on the board before its further cells are tested against it.
    for (int row = 0; row < ConstData::mapY; ++row) SetBlockData(row);
}

// Fills the gaps of one row, each column from its own feed. An occupied cell leaves its feed
// untouched, so the waiting tile comes with a later call; an exhausted feed adds nothing. A null
// entry is used up too and leaves the cell empty, which is how gaps in the level are kept.
void GameBrickManager::SetBlockData(int row) {
    for (int x = 0; x < ConstData::mapX; ++x) {
        auto& feed = m_play->board.m_arrayLineTiles[static_cast<std::size_t>(x)];
        if (m_play->board.Tile(x, row) != nullptr || feed.current >= static_cast<int>(feed.arrayTiles.size())) continue;
        GameTileData* tile = feed.arrayTiles[static_cast<std::size_t>(feed.current)];
        ++feed.current;
        // A further cell of a brick that broke before this cell came in would stand in the top
        // row for ever, blocking its column's feed: it enters as an empty cell instead.
        if (GameBigBrickData* cell = tile != nullptr ? tile->AsBigBrick() : nullptr) {
            if (!CellHolds(cell->originBrickData)) tile = nullptr;
        }
        m_play->board.SetTile(x, row, tile);
        if (tile != nullptr) {
            tile->posiX = x;
            tile->posiY = row;
        }
    }
}

// True only while the grid cell at the tile's stored position points back to this same tile. A
// removed tile keeps its old position but fails here, even if another tile has since taken the
// cell.
bool GameBrickManager::CellHolds(const GameTileData* tile) const {
    return tile != nullptr && m_play->board.Tile(tile->posiX, tile->posiY) == tile;
}

// ---- objects

namespace {

// Pooled board objects wait switched off under the hidden root and come back under the board.
template <typename Item>
Item* TakeFromPool(std::deque<Item*>& pool, engine::Node* board, const char* name, GameEffectSide* effects,
                   const Data::LevelInPlay& play) {
    // Build runs only for a newly created object; a pooled one already has its parts and just
    // needs binding again by the caller.
    if (!pool.empty()) {
        Item* item = pool.front();
        pool.pop_front();
        item->GetNode()->SetParent(board, false);
        item->GetNode()->SetActive(true);
        return item;
    }
    Item* item = board->CreateChild(name)->AddBehaviour<Item>();
    item->Build(effects, play);
    return item;
}

template <typename Item>
void ReturnToPool(std::deque<Item*>& pool, Item* item, engine::Node* hidden) {
    // Unbinding comes first, so a waiting object holds neither old tile data nor a callback into
    // this manager.
    item->SetData(nullptr, nullptr);
    item->GetNode()->SetActive(false);
    item->GetNode()->SetParent(hidden, false);
    pool.push_back(item);
}

}  // namespace

GameBrickItem* GameBrickManager::TakeBrickItem(const GameBrickData& brick) {
    // A brick that already has an object keeps it, so setting the same brick twice moves and
    // rebinds it instead of leaking a second one.
    if (brick.brickItem != nullptr) return brick.brickItem;
    return TakeFromPool(m_queueGameBrick, m_transRootBlock, "GameBrickItem", m_effectManager, *m_play);
}

GameBuffItem* GameBrickManager::TakeBuffItem() {
    return TakeFromPool(m_queueGameBuff, m_transRootBlock, "GameBuffItem", m_effectManager, *m_play);
}

void GameBrickManager::ReturnBrickItem(GameBrickItem* item) {
    if (item != nullptr) ReturnToPool(m_queueGameBrick, item, m_transRootHide);
}

void GameBrickManager::ReturnBuffItem(GameBuffItem* item) {
    if (item != nullptr) ReturnToPool(m_queueGameBuff, item, m_transRootHide);
}

// Links both ways: the data finds its object for effects, and the object reports hits with its
// data. Whoever returns the object to the pool must also clear brickItem, since ReturnBrickItem
// does not.
void GameBrickManager::BindBrick(GameBrickData* brick, GameBrickItem* item) {
    brick->brickItem = item;
    item->SetData(brick, [this](GameBrickData* b) { OnCollisionBrick(b); });
}

void GameBrickManager::SetBrick(GameBrickData* brick, int x, int y, bool appear) {
    brick->posiX = x;
    brick->posiY = y;
    GameBrickItem* item = TakeBrickItem(*brick);
    item->GetNode()->SetLocalPosition(CellPosition(x, y));
    BindBrick(brick, item);
    if (appear) item->AppearNewBlock();
}

// The grid position and the place where the object stands are separate here: x, y go into the
// data, brickPosiX, brickPosiY only set the node.
void GameBrickManager::SetBrick(GameBrickData* brick, int x, int y, int brickPosiX, int brickPosiY) {
    brick->posiX = x;
    brick->posiY = y;
    const bool isNew = brick->brickItem == nullptr;
    GameBrickItem* item = TakeBrickItem(*brick);
    if (isNew) item->GetNode()->SetName("brick_" + std::to_string(brick->x) + "/" + std::to_string(brick->y));
    item->GetNode()->SetLocalPosition(CellPosition(brickPosiX, brickPosiY));
    BindBrick(brick, item);
    item->AppearNewBlock();
}

void GameBrickManager::SetBuff(GameBuffData* buff, int x, int y) { SetBuff(buff, x, y, x, y); }

void GameBrickManager::SetBuff(GameBuffData* buff, int x, int y, int buffPosiX, int buffPosiY) {
    buff->posiX = x;
    buff->posiY = y;
    GameBuffItem* item = buff->buffItem != nullptr ? buff->buffItem : TakeBuffItem();
    item->GetNode()->SetLocalPosition(CellPosition(buffPosiX, buffPosiY));
    buff->buffItem = item;
    item->SetData(buff, [this](GameBuffData* b) { OnCollisionBuff(b); });
}

// ---- fly-in

engine::SequenceHandle GameBrickManager::SetFirstBrick() { return StartSequence(FirstBrickSequence()); }

// Columns start 0.02 s apart and a column waits 0.05 s after each object it launches, so the third
// object of column 2 starts after about 0.04 + 0.10 = 0.14 s. Empty cells cost no wait. Both
// counters are set before the first column starts, because the columns change them while this
// sequence is still running.
engine::Sequence GameBrickManager::FirstBrickSequence() {
    m_brickAppearEffectCount = 0;
    m_flyInColumnsLeft = ConstData::mapX;
    for (int x = 0; x < ConstData::mapX; ++x) {
        StartSequence(ColumnSequence(x));
        auto gap = engine::WaitScaledSeconds(0.02f);
        co_await gap;
    }
    co_await engine::WaitUntil<&GameBrickManager::HasFirstBrickLanded>(this);
}

engine::Sequence GameBrickManager::ColumnSequence(int x) {
    for (int row = 0; row < ConstData::mapY; ++row) {
        GameTileData* tile = m_play->board.Tile(x, row);
        if (tile == nullptr) continue;
        engine::Behaviour* item = nullptr;
        if (GameBrickData* brick = tile->AsBrick()) {
            SetBrick(brick, x, row, false);
            item = brick->brickItem;
        } else if (GameBuffData* buff = tile->AsBuff()) {
            SetBuff(buff, x, row);
            item = buff->buffItem;
        } else {
            // A tile that is neither brick nor buff gets no object of its own; it only learns its
            // position, which CellHolds and AddRemoveBrick rely on.
            tile->posiX = x;
            tile->posiY = row;
            continue;
        }
        // Counted before the move starts, so a landing can never lower the count ahead of its own
        // launch.
        ++m_brickAppearEffectCount;
        const engine::Vec3 to = CellPosition(x, row);
        // The landing looks the object up again through the tile, since it may have been pooled
        // during the flight. The collider is then placed where the node came to rest, and the
        // landing is counted whether or not an object is left.
        MoveObject(item, to + engine::Vec3{0, kFlyInHeight, 0}, to, kFlyInSec, EASING_TYPE::linear, [this, tile] {
            if (GameBrickData* b = tile->AsBrick(); b != nullptr && b->brickItem) b->brickItem->SyncCollider();
            if (GameBuffData* f = tile->AsBuff(); f != nullptr && f->buffItem) f->buffItem->SyncCollider();
            BrickAppearEnd();
        });
        auto rowGap = engine::WaitScaledSeconds(0.05f);
        co_await rowGap;
    }
    // Lowered after the column's last launch. The count of flying objects alone could be zero
    // before a column has launched anything.
    --m_flyInColumnsLeft;
}

// Keeps at most one move per object: an older one is stopped before the new one starts, so two
// never pull the same node. Finished entries are dropped in the same pass. With a null item
// nothing starts and onLanded is not called.
void GameBrickManager::MoveObject(engine::Behaviour* item, engine::Vec3 from, engine::Vec3 to, float durationSec,
                                  EASING_TYPE ease, std::function<void()> onLanded) {
    if (item == nullptr) return;
    std::erase_if(m_moves, [item](ObjectMove& m) {
        if (m.item == item) m.handle.Stop();
        return m.item == item || !m.handle.IsRunning();
    });
    m_moves.push_back(
        {item, item->StartSequence(Util::Move::MoveByTime(engine::NodeRef(item->GetNode()), from, to, false,
                                                          durationSec, ease, std::move(onLanded)))});
}

// Finished moves stay in the list until the next MoveObject, so its size would count too many.
std::size_t GameBrickManager::MovesRunning() const {
    return static_cast<std::size_t>(
        std::count_if(m_moves.begin(), m_moves.end(), [](const ObjectMove& m) { return m.handle.IsRunning(); }));
}

void GameBrickManager::StopMoves() {
    for (ObjectMove& m : m_moves) m.handle.Stop();
    m_moves.clear();
}

void GameBrickManager::BrickAppearEnd() {
    --m_brickAppearEffectCount;
    // Thins out the landing sound: from 0, six landings raise the count to 6, and the seventh
    // plays the effect and resets it.
    if (m_brickSoundCount > 5) {
        IngameMeta::Get().playEffect("BrickDown");
        m_brickSoundCount = 0;
    } else {
        ++m_brickSoundCount;
    }
}

void GameBrickManager::SetFirst() {
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* tile = m_play->board.Tile(x, y);
            if (tile == nullptr) continue;
            if (GameBrickData* brick = tile->AsBrick()) {
                SetBrick(brick, x, y, true);
                brick->brickItem->SyncCollider();
            } else if (GameBuffData* buff = tile->AsBuff()) {
                SetBuff(buff, x, y);
            }
        }
    }
}

void GameBrickManager::ShotBall() {
    m_play->board.m_listPrevRemoveTiles.clear();
    m_play->board.m_listAdditiveLaserBuff.clear();
    // Items used before the shot changed points; an undo of this shot must keep them.
    for (GameBrickData* b : m_play->board.m_listMissionBrick) b->prevHp = b->hp;
    // Taken last, so the snapshot sees the emptied lists and the refreshed prevHp.
    m_snapshot.Take(*m_play);
    m_advancedSinceShot = false;
}

// ---- hits and breaks

void GameBrickManager::OnCollisionBrick(GameBrickData* brick) {
    // A contact can arrive for a brick that an earlier hit has already taken off the board; it
    // must not cost points or splash again.
    if (brick == nullptr || !brick->enableBreak || !CellHolds(brick)) return;
    ReduceBrickHp(brick);
    if (m_play->enableSplash) SplashDamage(brick);
}

void GameBrickManager::OnCollisionBuff(GameBuffData* buff) {
    if (!CellHolds(buff)) return;
    if (m_actionCollisionBuff) m_actionCollisionBuff(buff);
}

// A brick with 3 points goes to 2 and shows the hit; one with 1 goes to 0 and breaks. The
// lightning test stands outside that choice, so the breaking hit sets it off too, working from the
// data after the object is gone.
void GameBrickManager::ReduceBrickHp(GameBrickData* brick) {
    --brick->hp;
    if (brick->hp <= 0) {
        ExplosionBrick(brick, true);
    } else if (brick->brickItem != nullptr) {
        brick->brickItem->CollisionEffect();
        brick->brickItem->SetHp();
    }
    if (brick->eventType == BRICK_EVENT_TYPE::lightning) Lightning(brick);
}

void GameBrickManager::SplashDamage(GameBrickData* brick) {
    // The centre is copied because the hit brick may already be off the board. Each neighbour is
    // read from the grid only when its turn comes, so one broken by an earlier step is not hit
    // again. At an edge, such as x = 0, this asks for column -1, so Tile has to answer null
    // outside the grid.
    const int cx = brick->posiX, cy = brick->posiY;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            GameTileData* tile = m_play->board.Tile(cx + dx, cy + dy);
            GameBrickData* other = tile != nullptr ? tile->AsBrick() : nullptr;
            if (other != nullptr && other->enableBreak) ReduceBrickHp(other);
        }
    }
}

void GameBrickManager::ExplosionBrick(GameBrickData* brick, bool isEnableSFX) {
    if (!CellHolds(brick) || !brick->enableBreak) return;
    // Removal goes before the event, so a chain that leads back to this brick finds its cell empty
    // and stops at the check above.
    AddRemoveBrick(brick);
    CheckBrickEvent(brick, isEnableSFX);
    if (m_actionExplosionBrick) m_actionExplosionBrick(brick, false);
}

// Breaks a brick whatever its points and even if enableBreak is off. The callback runs first, with
// true, while the brick still has its cell and object.
void GameBrickManager::ExplosionForceBrick(GameBrickData* brick, bool isEnableSFX) {
    if (!CellHolds(brick)) return;
    if (m_actionExplosionBrick) m_actionExplosionBrick(brick, true);
    CheckBrickEvent(brick, isEnableSFX);
    AddRemoveBrick(brick);
    // Asked only after the removal, which is what takes the brick off the mission list.
    if (m_play->board.m_listMissionBrick.empty()) Controller::Ingame::Report(*m_play, GAME_FACT::BOARD_CLEARED);
}

void GameBrickManager::AddRemoveBrick(GameBrickData* brick) {
    if (!CellHolds(brick)) return;
    ReturnBrickItem(brick->brickItem);
    brick->brickItem = nullptr;
    m_play->board.SetTile(brick->posiX, brick->posiY, nullptr);
    m_play->board.m_listPrevRemoveTiles.push_back(brick);
    // Clears the further cells of a large brick: a 2 by 2 brick at (3, 4) also frees (4, 4), (3,
    // 5) and (4, 5). The origin test spares cells that hold something else; parts still waiting in
    // the feed are turned into empty cells by SetBlockData.
    for (int dx = 0; dx < brick->width; ++dx) {
        for (int dy = 0; dy < brick->height; ++dy) {
            if (dx == 0 && dy == 0) continue;
            GameTileData* tile = m_play->board.Tile(brick->posiX + dx, brick->posiY + dy);
            GameBigBrickData* cell = tile != nullptr ? tile->AsBigBrick() : nullptr;
            if (cell == nullptr || cell->originBrickData != brick) continue;
            m_play->board.m_listPrevRemoveTiles.push_back(cell);
            m_play->board.SetTile(cell->posiX, cell->posiY, nullptr);
        }
    }
    if (!brick->IsUnbreakableKind()) std::erase(m_play->board.m_listMissionBrick, brick);
}

void GameBrickManager::AddRemoveBuff(GameBuffData* buff) {
    if (!CellHolds(buff)) return;
    ReturnBuffItem(buff->buffItem);
    buff->buffItem = nullptr;
    m_play->board.SetTile(buff->posiX, buff->posiY, nullptr);
    m_play->board.m_listPrevRemoveTiles.push_back(buff);
}

void GameBrickManager::RemoveBuffWithEffect(GameBuffData* buff) {
    if (CellHolds(buff)) m_play->board.SetTile(buff->posiX, buff->posiY, nullptr);
    GameBuffItem* item = buff->buffItem;
    // The cell and the link are cut at once, but the object stays out of the pool until its effect
    // ends; pooled earlier, it could be handed to another buff in the middle of the effect.
    buff->buffItem = nullptr;
    if (item == nullptr) return;
    item->ShowHideEffect([this, item] { ReturnBuffItem(item); });
}

// ---- questions and queries

bool GameBrickManager::IsClear() const { return m_play->board.m_listMissionBrick.empty(); }

bool GameBrickManager::IsDie() const {
    for (int x = 0; x < ConstData::mapX; ++x) {
        // Only bricks in row 0 count; a buff there does not end the game.
        if (GameTileData* t = m_play->board.Tile(x, 0); t != nullptr && t->AsBrick() != nullptr) return true;
    }
    return false;
}

bool GameBrickManager::IsAlertDie() const {
    for (int x = 0; x < ConstData::mapX; ++x) {
        if (GameTileData* t = m_play->board.Tile(x, 1); t != nullptr && t->AsBrick() != nullptr) return true;
    }
    return false;
}

std::vector<GameBrickData*> GameBrickManager::GetRandomBrick(int count, int exceptPosiX, int exceptPosiY) const {
    std::vector<GameBrickData*> out;
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* t = m_play->board.Tile(x, y);
            GameBrickData* b = t != nullptr ? t->AsBrick() : nullptr;
            if (b == nullptr || (x == exceptPosiX && y == exceptPosiY) || !b->enableBreak ||
                b->eventType == BRICK_EVENT_TYPE::lightning) {
                continue;
            }
            out.push_back(b);
        }
    }
    auto& rng = engine::Random::Game();
    // Drops random candidates until count are left: with 10 found and 3 wanted, seven draws. Fewer
    // candidates than wanted are all returned, and a negative count acts as 0. Survivors keep the
    // scan order, column by column, so the result is not shuffled.
    while (static_cast<int>(out.size()) > std::max(count, 0)) {
        out.erase(out.begin() + rng.Range(0, static_cast<int>(out.size())));
    }
    return out;
}

std::vector<GameBrickManager::Cell> GameBrickManager::GetEmptyTile() const {
    std::vector<Cell> out;
    // Rows 0 to 2 are left out, so nothing is offered close to the losing row.
    for (int y = 3; y < ConstData::mapY; ++y) {
        for (int x = 0; x < ConstData::mapX; ++x) {
            if (m_play->board.Tile(x, y) == nullptr) out.emplace_back(x, y);
        }
    }
    return out;
}

bool GameBrickManager::IsBlock(int x, int y) const {
    GameTileData* t = m_play->board.Tile(x, y);
    return t != nullptr && (t->AsBrick() != nullptr || t->AsBigBrick() != nullptr);
}

// Looks along both diagonals, up to 11 cells each way, without testing the cell itself. From (5,
// 5), step 2 tests (7, 7), (7, 3), (3, 7) and (3, 3).
bool GameBrickManager::IsAnyBlockX(int x, int y) const {
    for (int d = 1; d <= 11; ++d) {
        if (IsBlock(x + d, y + d) || IsBlock(x + d, y - d) || IsBlock(x - d, y + d) || IsBlock(x - d, y - d)) {
            return true;
        }
    }
    return false;
}

// The moves are started on the objects rather than on this behaviour, and their landing callbacks
// point back here, so they are stopped explicitly.
void GameBrickManager::OnDisable() { StopMoves(); }
