#pragma once
// The game scene's physics world (owned by the scene) and the routing of its contact reports:
// the world has one handler, so everything that wants contacts registers a receiver by id.
//
// How a ball hit reaches the board: GameBrickItem and GameBuffItem register their collider;
// GamePhysics::Route, installed as the world's contact handler by InstallGameWorld, tells the ball's
// receiver first (its bounce repair, redirects, the bottom line) and then the collider's
// receiver: GameBrickItem::OnBallContact plays the impact sound and calls
// GameBrickManager::OnCollisionBrick, GameBuffItem::OnBallContact (triggers) calls
// GameBrickManager::OnCollisionBuff. Breaking a brick inside a report is allowed by the physics
// contract: its collider is disabled at once and freed only between steps.
//
// Board objects make their colliders through Colliders(), so board logic runs without a world
// (tests install a recording service, or none at all). Only GameWorldInstall.h calls the
// world itself, so the board builds and runs without a physics implementation linked in.

#include <memory>
#include <unordered_map>

#include "engine/physics/PhysicsWorld.h"

class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;
    virtual void OnBallContact(const engine::physics::Contact& contact) = 0;
};

// The collider calls board objects make.
class ColliderService {
public:
    virtual ~ColliderService() = default;
    virtual engine::physics::ColliderId Create(const engine::physics::ColliderDef& def) = 0;
    virtual void Destroy(engine::physics::ColliderId id) = 0;
    virtual void SetEnabled(engine::physics::ColliderId id, bool enabled) = 0;
    virtual void SetTransform(engine::physics::ColliderId id, engine::Vec2 position, float rotationDeg) = 0;
};

class GamePhysics {
public:
    // Null outside a game scene. The scene installs its world with InstallGameWorld
    // (GameWorldInstall.h), which also routes its contacts and makes board colliders in it.
    static engine::physics::PhysicsWorld* World() { return s_world; }
    static void SetWorldPointer(engine::physics::PhysicsWorld* world) {
        s_world = world;
        s_balls.clear();
        s_colliders.clear();
    }

    static ColliderService* Colliders() { return s_service; }
    // Tests: colliders without a world. Null switches colliders off.
    static void SetColliders(ColliderService* service) { s_service = service; }

    static void RegisterBall(engine::physics::BallId id, ContactReceiver* receiver);
    static void UnregisterBall(engine::physics::BallId id);
    static void RegisterCollider(engine::physics::ColliderId id, ContactReceiver* receiver);
    static void UnregisterCollider(engine::physics::ColliderId id);

    static void Route(const engine::physics::Contact& contact);
    static ContactReceiver* ColliderReceiver(engine::physics::ColliderId id);

private:
    static inline engine::physics::PhysicsWorld* s_world = nullptr;
    static inline ColliderService* s_service = nullptr;
    static inline std::unordered_map<engine::physics::BallId, ContactReceiver*> s_balls;
    static inline std::unordered_map<engine::physics::ColliderId, ContactReceiver*> s_colliders;
};
