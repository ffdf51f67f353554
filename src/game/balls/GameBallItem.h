#pragma once
// One ball in play: a circle body that the physics world bounces and that this class keeps at a
// constant speed, steers off near-flat paths, repairs at seams, turns in deflector buffs and stops
// on the bottom line, telling its manager where it landed.

#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/balls/GamePhysics.h"

namespace Data {
struct LevelInPlay;
}

class GameBallItem : public engine::Behaviour, public ContactReceiver {
public:
    using CollisionEnd = std::function<void(GameBallItem&, float)>;

    ~GameBallItem() override;

    // Builds a ball node (sprites, glow, arrive effect) under `parent` with a body in `world`;
    // the ball starts hidden.
    static GameBallItem* Create(engine::Node& parent, engine::physics::PhysicsWorld& world,
                                const Data::LevelInPlay& play);

    void Init(CollisionEnd onCollisionEnd);
    void ShotBall(engine::Vec2 direction, float speed);
    void ChangeSpeed(float speed);
    void SetActivePhysics(bool active);
    void SetBallSprite();

    // The repaired unit direction for a velocity leaving a contact (uses `m_prev`).
    engine::Vec2 GetBallDirection(engine::Vec2 velocity) const;
    static engine::Vec2 RepairDirection(engine::Vec2 velocity, engine::Vec2 prev);
    void CheckMultiCollisiion(const engine::physics::Contact& contact);
    void StopResetCollision();
    void ResetCollision();

    // Contact reports of the ball's body (solid contacts and trigger entries).
    void OnBallContact(const engine::physics::Contact& contact) override;

    void Update(float dtSec) override;

    engine::physics::BallId Body() const { return m_body; }
    engine::Vec2 Velocity() const;
    engine::Vec2 Direction() const { return m_direction; }
    engine::Vec2 Prev() const { return m_prev; }
    float Speed() const { return m_speed; }
    int CollisionCount() const { return m_isCollisionCount; }
    bool PhysicsActive() const;

    engine::Sprite* m_spriteRendererBall = nullptr;
    engine::Sprite* m_spriteRendererBallEffect = nullptr;
    engine::Node* m_objArriveEffect = nullptr;
    std::string m_spriteSkillBall = "ball/splash_ball";
    // The manager's move of this ball (gathering slide or recall), stopped when the ball is reused.
    engine::SequenceHandle m_moveHandle;

private:
    void OnSolidContact(const engine::physics::Contact& contact);
    void OnTrigger(const engine::physics::Contact& contact);
    void SetVelocity(engine::Vec2 v);
    engine::Sequence ResetCollisionLater();

    const Data::LevelInPlay* m_play = nullptr;
    engine::physics::PhysicsWorld* m_world = nullptr;
    engine::physics::BallId m_body = engine::physics::kNoBall;
    float m_speed = 0;
    engine::Vec2 m_direction{0, 1};
    engine::Vec2 m_prev{0, 1};
    std::array<engine::NodeRef, 2> m_arrayTransCollision;
    int m_isCollisionCount = 0;
    engine::SequenceHandle m_coroutineResetCollision;
    CollisionEnd m_onCollisionEnd;
    engine::Subscription m_subSplash;
    engine::Subscription m_subSkin;
};
