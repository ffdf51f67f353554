#pragma once
// The game scene's physics world (owned by the scene) and the routing of its contact reports:
// the world has one handler, so everything that wants contacts registers a receiver by id.
//
// How a ball hit reaches the board: GameBrickItem and GameBuffItem register their collider;
// GamePhysics::Route, installed as the world's contact handler by SetWorld, tells the ball's
// receiver first (its bounce repair, redirects, the bottom line) and then the collider's
// receiver, whose OnBallContact plays the hit and calls GameBrickManager::OnCollisionBrick
// (or OnCollisionBuff). Breaking a brick inside a report is allowed by the physics contract:
// the collider is disabled at once and freed only between steps.

#include <unordered_map>

#include "engine/physics/PhysicsWorld.h"

class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;
    virtual void OnBallContact(const engine::physics::Contact& contact) = 0;
};

class GamePhysics {
public:
    // Null outside a game scene. Setting a world installs Route as its contact handler.
    static engine::physics::PhysicsWorld* World() { return s_world; }
    static void SetWorld(engine::physics::PhysicsWorld* world);

    static void RegisterBall(engine::physics::BallId id, ContactReceiver* receiver);
    static void UnregisterBall(engine::physics::BallId id);
    static void RegisterCollider(engine::physics::ColliderId id, ContactReceiver* receiver);
    static void UnregisterCollider(engine::physics::ColliderId id);

    static void Route(const engine::physics::Contact& contact);
    static ContactReceiver* ColliderReceiver(engine::physics::ColliderId id);

private:
    static inline engine::physics::PhysicsWorld* s_world = nullptr;
    static inline std::unordered_map<engine::physics::BallId, ContactReceiver*> s_balls;
    static inline std::unordered_map<engine::physics::ColliderId, ContactReceiver*> s_colliders;
};
