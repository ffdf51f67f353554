#include "game/balls/GameWall.h"

#include "engine/render/Drawables.h"

GameWall::~GameWall() {
    // The world may already be gone when the scene is torn down.
    if (m_world != nullptr && GamePhysics::World() == m_world && m_collider != engine::physics::kNoCollider) {
        GamePhysics::UnregisterCollider(m_collider);
        m_world->DestroyCollider(m_collider);
    }
}

GameWall* GameWall::Create(engine::Node& parent, engine::physics::PhysicsWorld& world, engine::Vec2 from,
                           engine::Vec2 to) {
    engine::Node* node = parent.CreateChild("GameWall");
    const engine::Vec2 mid = (from + to) * 0.5f;
    node->SetPosition({mid, 0});
    auto* wall = node->AddBehaviour<GameWall>();
    wall->m_world = &world;
    engine::physics::ColliderDef def;
    def.type = engine::physics::ShapeType::Segment;
    def.position = mid;
    def.points = {from - mid, to - mid};
    def.layer = "wall";
    def.tag = "wall";
    def.node = node;
    wall->m_collider = world.CreateCollider(def);
    GamePhysics::RegisterCollider(wall->m_collider, wall);

    auto* line = node->AddBehaviour<engine::LineShape>();
    line->points = {from, to};
    line->widthWorld = 0.06f;
    line->color = engine::Color::Hex(0x3a4468);
    line->sortingOrder = 10;  // over the band that hides rows still coming in
    wall->m_objCollisionEffect = node->CreateChild("CollisionEffect");
    auto* flash = wall->m_objCollisionEffect->AddBehaviour<engine::LineShape>();
    flash->points = {from, to};
    flash->widthWorld = 0.12f;
    flash->color = engine::Color::Hex(0x8fe9ff, 0.9f);
    flash->sortingOrder = 11;
    wall->m_objCollisionEffect->SetActive(false);
    return wall;
}

void GameWall::OnBallContact(const engine::physics::Contact& contact) {
    if (contact.isTrigger || m_coroutineCollisionEffect.IsRunning()) return;
    m_coroutineCollisionEffect = StartSequence(CollisionEffect());
}

engine::Sequence GameWall::CollisionEffect() {
    if (m_objCollisionEffect != nullptr) m_objCollisionEffect->SetActive(true);
    co_await engine::WaitScaledSeconds(kFlashSec);
    if (m_objCollisionEffect != nullptr) m_objCollisionEffect->SetActive(false);
    m_coroutineCollisionEffect = {};
}

void GameWall::StopCollisionEffect() {
    StopSequence(m_coroutineCollisionEffect);
    if (m_objCollisionEffect != nullptr) m_objCollisionEffect->SetActive(false);
}

void GameWall::OnEnable() { StopCollisionEffect(); }
void GameWall::OnDisable() { StopCollisionEffect(); }
