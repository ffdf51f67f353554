#include "game/balls/GameBallItem.h"

#include <cmath>

#include "engine/core/PortableMath.h"
#include "game/balls/BallLook.h"
#include "game/level/IngameData.h"

using engine::Vec2;
using engine::Vec3;
using engine::physics::Contact;

namespace {
const std::string kTagEnd = "end";
const std::string kTagRandom90 = "RANDOM_90";
const std::string kTagRandom360 = "RANDOM_360";
}  // namespace

GameBallItem::~GameBallItem() {
    // The world may already be gone when the scene is torn down.
    if (m_world != nullptr && GamePhysics::World() == m_world && m_body != engine::physics::kNoBall) {
        GamePhysics::UnregisterBall(m_body);
        m_world->DestroyBall(m_body);
    }
}

GameBallItem* GameBallItem::Create(engine::Node& parent, engine::physics::PhysicsWorld& world,
                                   const Data::LevelInPlay& play) {
    engine::Node* node = parent.CreateChild("GameBallItem");
    node->SetActive(false);
    auto* ball = node->AddBehaviour<GameBallItem>();
    ball->m_play = &play;
    ball->m_world = &world;
    engine::physics::BallDef def;
    def.position = node->Position().XY();
    def.radius = BallLook::Radius();
    def.simulated = false;
    def.node = node;
    ball->m_body = world.CreateBall(def);
    GamePhysics::RegisterBall(ball->m_body, ball);

    engine::Node* glow = node->CreateChild("Glow");
    ball->m_spriteRendererBallEffect = glow->AddBehaviour<engine::Sprite>();
    ball->m_spriteRendererBallEffect->color = {1, 1, 1, 0.35f};
    ball->m_spriteRendererBallEffect->sortingOrder = 19;
    ball->m_spriteRendererBall = node->AddBehaviour<engine::Sprite>();
    ball->m_spriteRendererBall->sortingOrder = 20;
    ball->m_objArriveEffect = node->CreateChild("ArriveEffect");
    auto* ring = ball->m_objArriveEffect->AddBehaviour<engine::Sprite>();
    ring->path = "effect/arrive_light";
    ring->sizeWorld = {0.4f, 0.4f};
    ball->m_objArriveEffect->SetActive(false);
    // Hidden balls follow splash changes too, so the subscription lives with the ball.
    ball->m_subSplash =
        engine::Subscription(Controller::Ingame::m_eventChangeSplash, [ball] { ball->SetBallSprite(); });
    ball->m_subSkin = engine::Subscription(BallLook::ChangedEvent(), [ball] { ball->SetBallSprite(); });
    return ball;
}

void GameBallItem::Init(CollisionEnd onCollisionEnd) {
    m_onCollisionEnd = std::move(onCollisionEnd);
    SetActivePhysics(false);
    if (m_objArriveEffect != nullptr) m_objArriveEffect->SetActive(false);
    SetBallSprite();
}

void GameBallItem::ShotBall(Vec2 direction, float speed) {
    m_speed = speed;
    m_direction = direction;
    m_prev = direction;
    if (m_objArriveEffect != nullptr) m_objArriveEffect->SetActive(false);
    SetActivePhysics(true);
    SetVelocity(direction.Normalized() * speed);
}

void GameBallItem::ChangeSpeed(float speed) {
    m_speed = speed;
    SetVelocity(Velocity().Normalized() * speed);
}

void GameBallItem::SetActivePhysics(bool active) {
    if (m_world == nullptr) return;
    // The body starts where the node stands: the manager places balls by their nodes.
    if (active && GetNode() != nullptr) m_world->SetPosition(m_body, GetNode()->Position().XY());
    m_world->SetSimulated(m_body, active);
}

bool GameBallItem::PhysicsActive() const { return m_world != nullptr && m_world->Simulated(m_body); }

Vec2 GameBallItem::Velocity() const { return m_world != nullptr ? m_world->Velocity(m_body) : Vec2{}; }

void GameBallItem::SetVelocity(Vec2 v) {
    if (m_world != nullptr) m_world->SetVelocity(m_body, v);
}

void GameBallItem::SetBallSprite() {
    const bool splash = m_play->enableSplash;
    const std::string path = splash ? m_spriteSkillBall : BallLook::IconPath();
    if (!splash && m_world != nullptr) m_world->SetRadius(m_body, BallLook::Radius());
    const float r = m_world != nullptr ? m_world->Radius(m_body) : BallLook::Radius();
    for (engine::Sprite* s : {m_spriteRendererBall, m_spriteRendererBallEffect}) {
        if (s == nullptr) continue;
        s->path = path;
        s->sizeWorld = s == m_spriteRendererBall ? Vec2{2 * r, 2 * r} : Vec2{3.2f * r, 3.2f * r};
    }
}

Vec2 GameBallItem::GetBallDirection(Vec2 velocity) const { return RepairDirection(velocity, m_prev); }

Vec2 GameBallItem::RepairDirection(Vec2 velocity, Vec2 prev) {
    float x = velocity.x;
    float y = velocity.y;
    if (std::fabs(x) > std::fabs(y)) {
        if (y == 0.0f) {
            y = prev.y > 0 ? -std::fabs(x / 50) : std::fabs(x / 50);
        } else if (std::fabs(x / y) > 100) {
            y = std::fabs(x / 50);
        }
    } else {
        if (x == 0.0f) {
            x = prev.x > 0 ? -std::fabs(y / 50) : std::fabs(y / 50);
        } else if (y / x > 100) {
            x = std::fabs(y / 50);
        }
    }
    const float len = std::sqrt(x * x + y * y);
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
}

void GameBallItem::OnBallContact(const Contact& contact) {
    if (contact.isTrigger) {
        OnTrigger(contact);
    } else {
        OnSolidContact(contact);
    }
}

void GameBallItem::OnSolidContact(const Contact& contact) {
    const Vec2 d = GetBallDirection(contact.velocity);
    m_direction = d;
    SetVelocity(d.Normalized() * m_speed);
    CheckMultiCollisiion(contact);
    if (contact.tag != nullptr && *contact.tag == kTagEnd) {
        SetActivePhysics(false);
        if (m_onCollisionEnd) m_onCollisionEnd(*this, contact.point.x);
    }
}

void GameBallItem::OnTrigger(const Contact& contact) {
    if (contact.tag == nullptr) return;
    Vec2 dir;
    if (*contact.tag == kTagRandom360) {
        const float theta = m_play->random360 * engine::kDegToRad;
        const Vec3 buff = contact.node != nullptr ? contact.node->Position() : Vec3{contact.point};
        const Vec2 muzzle =
            buff.XY() + Vec2{engine::PortableCos(theta + 1.5707964f), engine::PortableSin(theta + 1.5707964f)} * 0.2f;
        if (GetNode() != nullptr) GetNode()->SetPosition({muzzle, buff.z});
        if (m_world != nullptr) m_world->SetPosition(m_body, muzzle);
        dir = {-engine::PortableSin(theta), engine::PortableCos(theta)};
    } else if (*contact.tag == kTagRandom90) {
        const float phi = m_play->random90 * engine::kDegToRad;
        dir = {-engine::PortableSin(phi), engine::PortableCos(phi)};
    } else {
        return;
    }
    m_direction = dir;
    SetVelocity(dir.Normalized() * m_speed);
}

void GameBallItem::CheckMultiCollisiion(const Contact& contact) {
    ++m_isCollisionCount;
    StopResetCollision();
    m_coroutineResetCollision = StartSequence(ResetCollisionLater());
    if (m_isCollisionCount > 2) return;
    m_arrayTransCollision[static_cast<std::size_t>(m_isCollisionCount - 1)] = engine::NodeRef(contact.node);
    if (m_isCollisionCount != 2) return;
    const engine::Node* a = m_arrayTransCollision[0].Get();
    const engine::Node* b = m_arrayTransCollision[1].Get();
    if (a == nullptr || b == nullptr) return;
    const Vec3 pa = a->Position();
    const Vec3 pb = b->Position();
    if (pa.x == pb.x) {
        SetVelocity(Vec2{-m_prev.x, m_prev.y}.Normalized() * m_speed);
    } else if (pa.y == pb.y) {
        SetVelocity(Vec2{m_prev.x, -m_prev.y}.Normalized() * m_speed);
    }
}

void GameBallItem::StopResetCollision() { StopSequence(m_coroutineResetCollision); }

void GameBallItem::ResetCollision() {
    if (m_isCollisionCount > 0) {
        m_isCollisionCount = 0;
        m_arrayTransCollision[0] = {};
        m_arrayTransCollision[1] = {};
        m_prev = Velocity();
    }
    m_coroutineResetCollision = {};
}

engine::Sequence GameBallItem::ResetCollisionLater() {
    co_await engine::NextFrame();
    ResetCollision();
}

void GameBallItem::Update(float dtSec) {
    if (PhysicsActive() && GetNode() != nullptr) {
        const Vec3 p = GetNode()->Position();
        GetNode()->SetPosition({m_world->Position(m_body), p.z});
    }
    if (m_isCollisionCount > 0) {
        m_prev = m_direction;
        m_isCollisionCount = 0;
    }
}
