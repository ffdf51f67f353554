#pragma once
// The board: fills the 11 x 13 grid from the column feeds, puts a brick or buff object on every
// occupied cell, takes every hit, breaks bricks (reporting each break), fires brick events,
// laser buffs and items, advances a row after each shot, undoes a shot, and answers whether the
// level is clear, lost or in danger. Board logic needs no physics: hits arrive as calls.

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "game/board/BoardSnapshot.h"
#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"
#include "util/EasingType.h"

namespace Data {
struct LevelInPlay;
}

class GameBrickItem;
class GameBuffItem;
class GameEffectSide;

class GameBrickManager : public engine::Behaviour {
public:
    using ExplosionAction = std::function<void(GameBrickData*, bool isForce)>;
    using BuffAction = std::function<void(GameBuffData*)>;
    using Cell = std::pair<int, int>;

    static constexpr float kFlyInHeight = 8.0f;
    static constexpr float kFlyInSec = 0.7f;
    static constexpr float kMoveDownSec = 0.5f;

    // Scene wiring, before Init: the board's root (cell (x, y) at (0.65 x, 0.65 y)), the parent
    // of idle pooled objects, and the effect player (may be null).
    // `play` is the level in play the board's rules read and write; it outlives the manager.
    void SetScene(engine::Node* rootBlock, engine::Node* rootHide, GameEffectSide* effects, Data::LevelInPlay& play);

    void Init(ExplosionAction onExplosionBrick, BuffAction onCollisionBuff);
    void SetBlockData(int row);
    // The opening fly-in; the handle ends when every object has landed.
    engine::SequenceHandle SetFirstBrick();
    void SetFirst();
    void ShotBall();

    // One hit of a ball (through the brick object), a laser or lightning.
    void OnCollisionBrick(GameBrickData* brick);
    // A ball touched a buff, or a blast reached it; ignored when its cell is already empty.
    void OnCollisionBuff(GameBuffData* buff);
    void ReduceBrickHp(GameBrickData* brick);
    void SplashDamage(GameBrickData* brick);
    void ExplosionBrick(GameBrickData* brick, bool isEnableSFX);
    void ExplosionForceBrick(GameBrickData* brick, bool isEnableSFX);
    void AddRemoveBrick(GameBrickData* brick);
    void AddRemoveBuff(GameBuffData* buff);
    void RemoveBuffWithEffect(GameBuffData* buff);

    // Closes the shot and starts the advance; enters CHECK when done (unless CLEAR).
    engine::SequenceHandle SetNextRound();
    bool IsClear() const;
    bool IsDie() const;
    bool IsAlertDie() const;
    // Undoes the current shot; after the row advance (and before anything else changed the
    // board) it puts back the board the last shot started from, advance included.
    void RestoreStage();
    bool CanRestoreAdvance() const { return m_snapshot.IsValid() && m_advancedSinceShot; }
    void SetReady() {}
    void SetDie() {}
    void SetClear() {}
    void Release() {}

    std::vector<GameBrickData*> GetRandomBrick(int count, int exceptPosiX, int exceptPosiY) const;
    std::vector<Cell> GetEmptyTile() const;
    bool IsBlock(int x, int y) const;
    bool IsAnyBlockX(int x, int y) const;

    // Buffs and events
    void ApplyBuff(BUFF_TYPE type, int x, int y);
    void CheckCollision(int x, int y);
    void CheckBrickEvent(GameBrickData* brick, bool isEnableSFX);
    void BombBrick(int x, int y, bool isEnableSFX);
    void ShotMissile(int x, int y);
    void CreateRandomLaser(int startX, int startY);
    void CheckAndCreateLaserBuff(BUFF_TYPE type, int startX, int startY);
    void Lightning(GameBrickData* brick);
    void ApplyItem(ITEM_TYPE type);
    bool RemoveLastLine(bool isEnableSFX);

    // The advance in steps (SetNextRound runs them with their waits; benchmarks call them).
    bool RemoveTouchedBuffs();
    void MoveDownData();
    void CreateNewTopBlock();
    void MoveDownView();
    void RemoveRowZeroBuffs();

    // Objects
    void SetBrick(GameBrickData* brick, int x, int y, bool appear);
    void SetBrick(GameBrickData* brick, int x, int y, int brickPosiX, int brickPosiY);
    void SetBuff(GameBuffData* buff, int x, int y);
    void SetBuff(GameBuffData* buff, int x, int y, int buffPosiX, int buffPosiY);

    int AppearEffectCount() const { return m_brickAppearEffectCount; }
    std::size_t PooledBricks() const { return m_queueGameBrick.size(); }
    std::size_t PooledBuffs() const { return m_queueGameBuff.size(); }
    std::size_t MovesRunning() const;
    bool IsAdvancing() const { return m_advance.IsRunning() || m_landing.IsRunning(); }
    // The opening fly-in has put every object on its cell.
    bool HasFirstBrickLanded() const { return m_flyInColumnsLeft == 0 && m_brickAppearEffectCount <= 0; }
    static engine::Vec3 CellPosition(int x, int y);

    void OnDisable() override;

private:
    GameBrickItem* TakeBrickItem(const GameBrickData& brick);
    GameBuffItem* TakeBuffItem();
    void ReturnBrickItem(GameBrickItem* item);
    void ReturnBuffItem(GameBuffItem* item);
    void BindBrick(GameBrickData* brick, GameBrickItem* item);
    bool CellHolds(const GameTileData* tile) const;
    void MoveTile(GameTileData* tile, int x, int y);
    bool MoveBrickDown(GameBrickData* brick);
    void BrickAppearEnd();
    void CommitOutsideShot();
    void SetTouched(GameBuffData* buff);
    const std::vector<GameBrickData*>& LightningTargets(GameBrickData* brick);
    engine::Sequence FirstBrickSequence();
    bool HasEveryBrickAppeared() const { return m_brickAppearEffectCount <= 0; }
    bool HasBoardLanded() const { return MovesRunning() == 0; }
    // Moves a board object's local position; the object hosts the move, so pooling it stops the
    // move, and a new move of the object replaces its old one.
    void MoveObject(engine::Behaviour* item, engine::Vec3 from, engine::Vec3 to, float durationSec, EASING_TYPE ease,
                    std::function<void()> onLanded);
    // Stops every move without its landing.
    void StopMoves();
    engine::Sequence ColumnSequence(int x);
    engine::Sequence AdvanceSequence();
    engine::Sequence LandingSequence();

    Data::LevelInPlay* m_play = nullptr;
    engine::Node* m_transRootBlock = nullptr;
    engine::Node* m_transRootHide = nullptr;
    GameEffectSide* m_effectManager = nullptr;
    std::deque<GameBrickItem*> m_queueGameBrick;
    std::deque<GameBuffItem*> m_queueGameBuff;
    std::optional<std::vector<GameBrickData*>> m_listLightningTarget;
    ExplosionAction m_actionExplosionBrick;
    BuffAction m_actionCollisionBuff;
    int m_brickSoundCount = 0;
    int m_brickAppearEffectCount = 0;
    bool m_isLightningRunning = false;
    int m_flyInColumnsLeft = 0;
    struct ObjectMove {
        const engine::Behaviour* item = nullptr;
        engine::SequenceHandle handle;
    };
    std::vector<ObjectMove> m_moves;
    engine::SequenceHandle m_advance;
    engine::SequenceHandle m_landing;
    BoardSnapshot m_snapshot;
    bool m_advancedSinceShot = false;
    void RestoreAdvance();
};
