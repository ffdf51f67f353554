#pragma once
// A side or top wall: a solid segment on the "wall" layer that flashes when a ball hits it,
// at most one flash at a time.

#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/balls/GamePhysics.h"

class GameWall : public engine::Behaviour, public ContactReceiver {
public:
    ~GameWall() override;

    // A wall node from `from` to `to` (world) under `parent`, with its collider and flash.
    static GameWall* Create(engine::Node& parent, engine::physics::PhysicsWorld& world, engine::Vec2 from,
                            engine::Vec2 to);

    void OnBallContact(const engine::physics::Contact& contact) override;
    void OnEnable() override;
    void OnDisable() override;
    void StopCollisionEffect();
    bool IsFlashing() const { return m_coroutineCollisionEffect.IsRunning(); }

    engine::Node* m_objCollisionEffect = nullptr;

private:
    engine::Sequence CollisionEffect();

    engine::physics::PhysicsWorld* m_world = nullptr;
    engine::physics::ColliderId m_collider = engine::physics::kNoCollider;
    engine::SequenceHandle m_coroutineCollisionEffect;
    static constexpr float kFlashSec = 0.1f;
};
