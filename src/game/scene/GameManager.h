#pragma once
// The state machine of one game: runs the work of each GAME_STATE when it is entered, scores
// breaks, dispatches buffs and items, undoes a shot, and keeps the two speed timers. Lives with
// the game scene; talks to the balls, effects and touch through their side interfaces.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "game/aim/GameAim.h"
#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"

namespace Data {
struct LevelInPlay;
}

class DeathBeatEffect;
class GameBallSide;
class GameBrickManager;
class GameEffectSide;
class GameTouchSide;
class GameInputRecorder;
namespace engine {
class Node;
namespace physics {
class PhysicsWorld;
}
}  // namespace engine

class GameManager : public engine::Behaviour {
public:
    static constexpr float kSpeedUpSec = 5.0f;
    static constexpr float kRetrieveHintSec = 10.0f;

    // Scene wiring, before the behaviour is enabled. Effects, touch and the display objects may be null.
    void SetScene(GameBallSide* balls, GameBrickManager* bricks, GameEffectSide* effects, GameTouchSide* touch,
                  Data::LevelInPlay& play);
    void SetDisplayObjects(engine::Node* aimGuide, engine::Node* alertDie, engine::Node* speedUp,
                           engine::Node* retrieveBallGuide);
    // The beat a death plays before the continue; none opens it at once.
    void SetDeathBeat(DeathBeatEffect* beat) { m_deathBeat = beat; }

    void ChangeGameState(GameStateChange change);
    // The state `fact` leads to from `current`; none when the fact changes nothing there.
    static std::optional<GAME_STATE> NextState(GAME_STATE current, GAME_FACT fact);
    // Enters the state the fact leads to from the game's current state, if any.
    void Apply(GAME_FACT fact);
    void OnPointDown(engine::Vec3 position);
    void OnDrag(engine::Vec3 position);
    void OnPointUp(engine::Vec3 position);
    void OnAllBallArrived();
    void OnExplosionBrick(GameBrickData* brick, bool isForce);
    void OnCollisionBuff(GameBuffData* buff);
    void UseItem(ITEM_TYPE type);
    void ApplyItem(ITEM_TYPE type, bool isFreeItem);
    // Undoes the shot: during it, or in READY after its advance while nothing else changed the
    // board. Refused (nothing happens) otherwise; the undo button follows CanRestoreStage.
    void RestoreStage();
    bool CanRestoreStage() const;
    void RetrieveBall();
    // The splash skill switched on: from a full energy bar, or paid by a video (`isAds`).
    void UseSplash(bool isAds);
    // From now on every input given through the calls above goes into `recorder` (null: none).
    void RecordInto(GameInputRecorder* recorder) { m_recorder = recorder; }
    void ShowAdsAddBall();
    void CheckOpenBall();
    void CheckGift();
    void CheckTutorialSplash();

    // Where the hint traces its candidate shots and from where the next shot leaves.
    void SetHintSource(engine::physics::PhysicsWorld* world, std::function<engine::Vec3()> launchPoint);
    // The world a hint may trace, or null while no aim is awaited (or no world was given).
    engine::physics::PhysicsWorld* HintWorld() const;
    engine::Vec3 LaunchPoint() const { return m_launchPoint ? m_launchPoint() : engine::Vec3{}; }

    bool IsSpeedUpTimerRunning() const { return m_coroutineSpeedUp.IsRunning(); }
    bool IsRetrieveHintRunning() const { return m_coroutineRetrieveGuide.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dtSec) override;

private:
    void RunState(GAME_STATE state);
    void StateInit();
    void StateFirst();
    void StateShot();
    void StateCheck();
    void StateDie();
    void StopTimers();
    void ShowObject(engine::Node* node, bool show);
    bool IsFreeUse(ITEM_TYPE type) const;
    void AddShotSplashEnergy();
    void ShowBreakEffects(GameBrickData* brick, bool isForce);
    engine::Sequence FirstEffect();
    engine::Sequence NextRoundSequence();
    bool IsEffectPlaying() const;
    bool HasBoardAppeared() const;
    bool IsBallCollectComplete() const;
    bool HasGift() const;
    engine::Sequence WaitEffect();
    engine::Sequence UseItemSequence();
    engine::Sequence Retry();
    engine::Sequence Clear();
    engine::Sequence Die();
    engine::Sequence SpeedUpTimer();
    engine::Sequence RetrieveHintTimer();

    Data::LevelInPlay* m_play = nullptr;
    engine::physics::PhysicsWorld* m_hintWorld = nullptr;
    std::function<engine::Vec3()> m_launchPoint;
    GameBallSide* m_ballManager = nullptr;
    GameBrickManager* m_brickManager = nullptr;
    GameEffectSide* m_effectManager = nullptr;
    GameTouchSide* m_touchManager = nullptr;
    engine::Node* m_objAimGuide = nullptr;
    GameAim m_aim;  // the aim rules, shared with the automatic player
    GameInputRecorder* m_recorder = nullptr;
    engine::Node* m_objAlertDie = nullptr;
    engine::Node* m_objSpeedUp = nullptr;
    engine::Node* m_objRetrieveBallGuide = nullptr;
    DeathBeatEffect* m_deathBeat = nullptr;
    engine::SequenceHandle m_coroutineSpeedUp;
    engine::SequenceHandle m_coroutineRetrieveGuide;
    engine::Subscription m_stateSub;
    engine::Subscription m_factSub;
    bool m_isUpRandom90 = false;
    double m_lastPlayLaserSound = -1e9;
    int m_lastShotGem = 0;  // gems of the shot the board last advanced after
    // What the running (or last) shot started from and earned, for its undo.
    int m_shotStartScore = 0;
    int m_shotSplashEnergy = 0;
    // Cleared when the scene goes: a popup's close action that outlives the game does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
