#pragma once
// Owns every ball of a game: the three collections (waiting, in flight, arrived), the ball total,
// the launch stream, the gathering at the first ball's landing point, the counter beside the
// launch point, recall, undo, speed-up, the add-ball sources and the ball look.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/balls/GameBallSide.h"

namespace Data {
struct LevelInPlay;
}

class BallDirectionLine;
class EffectBuffAddBall;
class GameBallItem;
class GameBallEffects;

enum class BALL_BELONG : int { WAIT = 0, SHOT = 1, ARRIVE = 2 };

class GameBallManager : public engine::Behaviour, public GameBallSide {
public:
    // Launch speed (world units per second) and the physics steps between two launches; see
    // GameScene for why these values.
    static constexpr float kBallSpeed = 15.0f;
    static constexpr int kLaunchSteps = 6;
    static constexpr float kGatherClampX = 3.4f;

    // Builds the manager with its markers, counter and direction line under `parent`; balls
    // gather on the height of `rootBall` (world).
    static GameBallManager* Create(engine::Node& parent, engine::physics::PhysicsWorld& world, GameBallEffects* effects,
                                   engine::Vec3 rootBall, Data::LevelInPlay& play);

    // GameBallSide
    void Init(std::function<void()> actionBallArrive) override;
    void SetFirst() override { SetReady(); }
    void SetReady() override;
    void ShotBall(engine::Vec3 target) override;
    void StopShot() override;
    void SpeedUp() override;
    void RetrieveBall() override;
    void RestoreStage() override;
    void SetNextRound() override;
    void ApplyItem(ITEM_TYPE type) override;
    void AddBallWithAds() override;
    void AddBuffBall(const GameBuffData& buff) override;
    void SetActiveDirectionLine(bool isActive) override;
    void SetDirectLine(engine::Vec3 target, bool isCurve) override;
    engine::Vec2 GetDirection(engine::Vec3 target) const override;
    void SetGuideLineLength() override;
    void ChangeBallCount() override;
    bool IsCollectComplete() const override { return m_isCollectComplete; }

    void CallbackOnCollisionEnd(GameBallItem& ball, float posiX);
    void CallbackArriveDownBuffBall(EffectBuffAddBall* effect);
    void CallbackCompleteSumAddBallBuff(BUFF_TYPE type);

    // The ball total the next SetWaitBall keeps.
    static int BallTotal(const Data::LevelInPlay& play);
    void SetBallSprite();

    void OnEnable() override;
    void OnDisable() override;

    // Read by tests, the HUD and the automatic player.
    std::size_t WaitCount() const { return m_queueWaitBalls.size(); }
    std::size_t ShotCount() const { return m_listShotBalls.size(); }
    std::size_t ArriveCount() const { return m_queueArriveBalls.size(); }
    const std::vector<GameBallItem*>& ShotBalls() const { return m_listShotBalls; }
    bool IsShooting() const { return m_coroutineShot.IsRunning(); }
    bool IsArriveBall() const { return m_isArriveBall; }
    engine::Vec3 StartPosition() const { return m_startBallPosi; }
    engine::Vec3 ArrivePosition() const { return m_arriveBallPosi; }
    engine::Vec2 Direction() const { return m_direction; }
    float Speed() const { return m_speed; }

    GameBallEffects* m_effectManager = nullptr;
    engine::Node* m_transRootBall = nullptr;
    engine::WorldText* m_textBallCount = nullptr;
    engine::Node* m_transdummyStartBall = nullptr;
    engine::Node* m_objEffectChangeOriginBall = nullptr;
    engine::Node* m_transdummyArriveBall = nullptr;
    engine::Node* m_objArriveLight = nullptr;
    engine::Sprite* m_spriteRendererStartBall = nullptr;
    engine::Sprite* m_spriteRendererArriveBall = nullptr;
    BallDirectionLine* m_ballLine = nullptr;
    std::string m_spriteSkillBall = "ball/splash_ball";
    engine::Node* m_objSplashEffect = nullptr;
    float m_speed = kBallSpeed;

private:
    void SetWaitBall();
    GameBallItem* GetNewBall();
    void AddBall(BALL_BELONG belong);
    void AddBall(GameBallItem* ball, BALL_BELONG belong);
    void MoveWaitBall();
    void CollectBall();
    void MoveArriveBall(GameBallItem* ball, bool isLast);
    void MoveBallByTime(GameBallItem* ball, bool isLast);
    void ShowArriveEffect();
    void SetStartBall(bool show, engine::Vec3 point);
    void SetArriveBall(bool show, engine::Vec3 point);
    void SetBallCountPosition(engine::Vec3 point);
    void SumWaitAddBuffBall();
    void ChangeBall();
    void SetChangeSplash() { SetBallSprite(); }
    void StartShotSequence();
    void StopMove(GameBallItem* ball);
    engine::Sequence ShotSequence();
    engine::Sequence ArriveEffect();

    Data::LevelInPlay* m_play = nullptr;
    engine::physics::PhysicsWorld* m_world = nullptr;
    engine::Vec2 m_direction{0, 1};
    bool m_isCollectComplete = true;
    bool m_isArriveBall = false;
    bool m_isSplashBall = false;
    bool m_isSpeedUp = false;
    engine::Vec3 m_startBallPosi;
    engine::Vec3 m_arriveBallPosi;
    // Where the last shot was fired from: an undo after the shot has ended goes back there.
    engine::Vec3 m_shotBallPosi;
    engine::SequenceHandle m_coroutineShot;
    engine::SequenceHandle m_coroutineArriveEffect;
    engine::SequenceHandle m_coroutineSplashEffect;
    engine::SequenceHandle m_coroutineChangeOrigin;
    std::deque<GameBallItem*> m_queueWaitBalls;
    std::vector<GameBallItem*> m_listShotBalls;
    std::deque<GameBallItem*> m_queueArriveBalls;
    std::function<void()> m_actionBallArrive;
    engine::Subscription m_subSplash;
    engine::Subscription m_subBall;
};
