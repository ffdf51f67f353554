#pragma once
// Owns the game scene's physics world: installs it as the game's world and steps it on every
// fixed step while enabled. The board's grid covers the walls and the bottom line.

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"

class WorldColliderService;

class GamePhysicsHost : public engine::Behaviour {
public:
    GamePhysicsHost();
    ~GamePhysicsHost() override;

    engine::physics::PhysicsWorld& World() { return *m_world; }
    void OnEnable() override;
    void OnDisable() override;
    // Scaled seconds the world has been stepped.
    double SimulatedSeconds() const { return m_simulatedSec; }

private:
    void Detach();
    void Install();

    std::unique_ptr<engine::physics::PhysicsWorld> m_world;
    std::unique_ptr<WorldColliderService> m_colliders;
    int m_hook = 0;
    double m_simulatedSec = 0;
};
