#include "game/balls/GamePhysicsHost.h"

#include "engine/app/Engine.h"
#include "game/balls/GamePhysics.h"
#include "game/balls/GameWorldInstall.h"
#include "game/content/GameLayout.h"

GamePhysicsHost::GamePhysicsHost() {
    engine::physics::WorldDef def;
    def.min = {GameLayout::kLeftWall - 0.5f, GameLayout::kEndLine - 0.5f};
    def.max = {GameLayout::kRightWall + 0.5f, GameLayout::kTopWall + 0.5f};
    def.cellSize = 0.65f;
    m_world = std::make_unique<engine::physics::PhysicsWorld>(def);
    // Installed at once: balls and bricks made while the scene is built register with it.
    Install();
}

GamePhysicsHost::~GamePhysicsHost() {
    Detach();
    if (GamePhysics::World() == m_world.get()) m_colliders = InstallGameWorld(nullptr);
}

void GamePhysicsHost::Install() { m_colliders = InstallGameWorld(m_world.get()); }

void GamePhysicsHost::OnEnable() {
    if (GamePhysics::World() != m_world.get()) Install();
    if (m_hook != 0) return;
    m_hook = engine::Engine::Get().AddFixedStepHook([this](float dtSec) {
        m_world->Step(dtSec);
        m_simulatedSec += dtSec;
    });
}

void GamePhysicsHost::OnDisable() { Detach(); }

void GamePhysicsHost::Detach() {
    if (m_hook == 0) return;
    engine::Engine::Get().RemoveFixedStepHook(m_hook);
    m_hook = 0;
}
