#pragma once
// Hands the game scene's physics world to the board: contact routing and board colliders.
// Header-only and included only by the scene that owns the world.

#include <memory>

#include "game/balls/GamePhysics.h"

class WorldColliderService : public ColliderService {
public:
    explicit WorldColliderService(engine::physics::PhysicsWorld& world) : m_world(world) {}
    engine::physics::ColliderId Create(const engine::physics::ColliderDef& def) override {
        return m_world.CreateCollider(def);
    }
    void Destroy(engine::physics::ColliderId id) override { m_world.DestroyCollider(id); }
    void SetEnabled(engine::physics::ColliderId id, bool enabled) override { m_world.SetColliderEnabled(id, enabled); }
    void SetTransform(engine::physics::ColliderId id, engine::Vec2 position, float rotationDeg) override {
        m_world.SetColliderTransform(id, position, rotationDeg);
    }

private:
    engine::physics::PhysicsWorld& m_world;
};

// Call with the scene's world when the game scene starts, and with null before the world goes.
// The returned service must outlive every board object; keep it beside the world.
inline std::unique_ptr<WorldColliderService> InstallGameWorld(engine::physics::PhysicsWorld* world) {
    GamePhysics::SetWorldPointer(world);
    if (world == nullptr) {
        GamePhysics::SetColliders(nullptr);
        return nullptr;
    }
    world->SetContactHandler([](const engine::physics::Contact& c) { GamePhysics::Route(c); });
    auto service = std::make_unique<WorldColliderService>(*world);
    GamePhysics::SetColliders(service.get());
    return service;
}
