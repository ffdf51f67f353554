// The world's bookkeeping: slots, ids, layers and the collider registry in the grid.

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::physics {
namespace {

constexpr std::uint32_t kIndexBits = 24;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;

std::uint32_t MakeId(std::uint32_t index, std::uint8_t gen) {
    return (static_cast<std::uint32_t>(gen) << kIndexBits) | (index + 1);
}

template <typename Slots>
auto Lookup(Slots& slots, std::uint32_t id) -> decltype(&slots[0]) {
    const std::uint32_t low = id & kIndexMask;
    if (low == 0 || low > slots.size()) return nullptr;
    auto& s = slots[low - 1];
    return s.alive && s.gen == (id >> kIndexBits) ? &s : nullptr;
}

template <typename Slot>
std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeList) {
    if (!freeList.empty()) {
        const std::uint32_t index = freeList.back();
        freeList.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

PhysicsWorld::Impl::Impl(const WorldDef& def) : worldDef(def), grid(ToD(def.min), ToD(def.max), def.cellSize) {}

const std::string* PhysicsWorld::Impl::Intern(const std::string& s) {
    const auto it = interned.find(s);
    if (it != interned.end()) return it->second;
    names.push_back(s);
    interned.emplace(s, &names.back());
    return &names.back();
}

BallSlot* PhysicsWorld::Impl::Ball(BallId id) { return Lookup(balls, id); }
const BallSlot* PhysicsWorld::Impl::Ball(BallId id) const { return Lookup(balls, id); }
ColliderSlot* PhysicsWorld::Impl::Col(ColliderId id) { return Lookup(colliders, id); }
const ColliderSlot* PhysicsWorld::Impl::Col(ColliderId id) const { return Lookup(colliders, id); }
ColliderId PhysicsWorld::Impl::ColliderIdOf(std::uint32_t index) const { return MakeId(index, colliders[index].gen); }
BallId PhysicsWorld::Impl::BallIdOf(std::uint32_t index) const { return MakeId(index, balls[index].gen); }

void PhysicsWorld::Impl::Register(std::uint32_t index) {
    const ColliderSlot& c = colliders[index];
    if (keys.size() < colliders.size()) keys.resize(colliders.size());
    RefreshKey(index);
    grid.Insert(index, c.geom.lo, c.geom.hi);
    ++colliderVersion;
}

void PhysicsWorld::Impl::RefreshKey(std::uint32_t index) {
    const ColliderSlot& c = colliders[index];
    keys[index] = {{c.geom.lo, c.geom.hi}, c.alive && c.enabled ? c.layerBit : 0};
}

void PhysicsWorld::Impl::Unregister(std::uint32_t index) { grid.Remove(index); }

// Slots emptied during a step are reused only after it, so a report's pointers stay good.
void PhysicsWorld::Impl::FlushFrees() {
    const auto freed = [this](std::uint32_t ci) {
        return std::find(pendingFreeColliders.begin(), pendingFreeColliders.end(), ci) != pendingFreeColliders.end();
    };
    if (!pendingFreeColliders.empty())
        for (BallSlot& b : balls) std::erase_if(b.inside, freed);
    for (std::uint32_t i : pendingFreeColliders) {
        colliders[i].def = ColliderDef{};
        ++colliders[i].gen;
        freeColliders.push_back(i);
    }
    for (std::uint32_t i : pendingFreeBalls) {
        ++balls[i].gen;
        freeBalls.push_back(i);
    }
    pendingFreeColliders.clear();
    pendingFreeBalls.clear();
}

PhysicsWorld::PhysicsWorld(const WorldDef& def) : m_impl(new Impl(def)) {}
PhysicsWorld::~PhysicsWorld() { delete m_impl; }

LayerMask PhysicsWorld::LayerBit(const std::string& name) {
    const std::string* key = m_impl->Intern(name);
    auto& layers = m_impl->layerNames;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == key) return 1u << i;
    if (layers.size() >= 32) {
        BF_LOG_ERROR("PhysicsWorld.cpp: LayerBit: no layer bit left for \"%s\"", name.c_str());
        return 0;
    }
    layers.push_back(key);
    return 1u << (layers.size() - 1);
}

BallId PhysicsWorld::CreateBall(const BallDef& def) {
    if (!Finite(def.position) || !Finite(def.velocity) || !(def.radius >= 0) || !std::isfinite(def.radius)) {
        BF_LOG_ERROR("PhysicsWorld.cpp: CreateBall: non-finite or negative position, velocity or radius");
        return kNoBall;
    }
    // Balls made by a report wait for the next step, so none reuses a slot the step has yet to reach.
    std::vector<std::uint32_t> none;
    const std::uint32_t index = TakeSlot(m_impl->balls, m_impl->inStep ? none : m_impl->freeBalls);
    BallSlot& b = m_impl->balls[index];
    const std::uint8_t gen = b.gen;
    b = BallSlot{
        ToD(def.position), ToD(def.velocity), def.radius, def.collidesWith, def.node, def.simulated, true, gen, {}};
    return m_impl->BallIdOf(index);
}

void PhysicsWorld::DestroyBall(BallId id) {
    BallSlot* b = m_impl->Ball(id);
    if (!b) return;
    b->alive = false;
    b->inside.clear();
    const auto index = static_cast<std::uint32_t>(b - m_impl->balls.data());
    m_impl->pendingFreeBalls.push_back(index);
    if (!m_impl->inStep) m_impl->FlushFrees();
}

Vec2 PhysicsWorld::Position(BallId id) const {
    const BallSlot* b = m_impl->Ball(id);
    return b ? ToF(b->pos) : Vec2{};
}

void PhysicsWorld::SetPosition(BallId id, Vec2 p) {
    BallSlot* b = m_impl->Ball(id);
    if (b && Finite(p)) b->pos = ToD(p);
    if (b && !Finite(p)) BF_LOG_ERROR("PhysicsWorld.cpp: SetPosition: non-finite position ignored");
}

Vec2 PhysicsWorld::Velocity(BallId id) const {
    const BallSlot* b = m_impl->Ball(id);
    return b ? ToF(b->vel) : Vec2{};
}

void PhysicsWorld::SetVelocity(BallId id, Vec2 v) {
    BallSlot* b = m_impl->Ball(id);
    if (b && Finite(v)) b->vel = ToD(v);
    if (b && !Finite(v)) BF_LOG_ERROR("PhysicsWorld.cpp: SetVelocity: non-finite velocity ignored");
}

float PhysicsWorld::Radius(BallId id) const {
    const BallSlot* b = m_impl->Ball(id);
    return b ? static_cast<float>(b->radius) : 0.0f;
}

void PhysicsWorld::SetRadius(BallId id, float r) {
    BallSlot* b = m_impl->Ball(id);
    if (b && r >= 0 && std::isfinite(r)) b->radius = r;
}

bool PhysicsWorld::Simulated(BallId id) const {
    const BallSlot* b = m_impl->Ball(id);
    return b && b->simulated;
}

void PhysicsWorld::SetSimulated(BallId id, bool on) {
    BallSlot* b = m_impl->Ball(id);
    if (!b) return;
    b->simulated = on;
    if (!on) b->inside.clear();
}

Node* PhysicsWorld::BallNode(BallId id) const {
    const BallSlot* b = m_impl->Ball(id);
    return b ? b->node : nullptr;
}

bool PhysicsWorld::HasBall(BallId id) const { return m_impl->Ball(id) != nullptr; }

ColliderId PhysicsWorld::CreateCollider(const ColliderDef& def) {
    ShapeGeom geom;
    const char* why = "";
    if (!BuildGeom(def, geom, why)) {
        BF_LOG_ERROR("PhysicsWorld.cpp: CreateCollider: %s (tag \"%s\")", why, def.tag.c_str());
        return kNoCollider;
    }
    const LayerMask bit = LayerBit(def.layer);
    const std::uint32_t index = TakeSlot(m_impl->colliders, m_impl->freeColliders);
    ColliderSlot& c = m_impl->colliders[index];
    c.geom = geom;
    c.layerBit = bit;
    c.tag = m_impl->Intern(def.tag);
    c.layer = m_impl->Intern(def.layer);
    c.alive = true;
    c.enabled = def.enabled;
    c.trigger = def.isTrigger;
    c.def = def;
    if (m_impl->stamps.size() < m_impl->colliders.size()) m_impl->stamps.resize(m_impl->colliders.size(), 0);
    m_impl->Register(index);
    return m_impl->ColliderIdOf(index);
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderSlot* c = m_impl->Col(id);
    if (!c) return;
    const auto index = static_cast<std::uint32_t>(c - m_impl->colliders.data());
    m_impl->Unregister(index);
    c->alive = false;
    c->enabled = false;
    m_impl->RefreshKey(index);
    m_impl->pendingFreeColliders.push_back(index);
    if (!m_impl->inStep) m_impl->FlushFrees();
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderSlot* c = m_impl->Col(id);
    if (!c) return;
    c->enabled = enabled;
    c->def.enabled = enabled;
    m_impl->RefreshKey(static_cast<std::uint32_t>(c - m_impl->colliders.data()));
}

bool PhysicsWorld::ColliderEnabled(ColliderId id) const {
    const ColliderSlot* c = m_impl->Col(id);
    return c && c->enabled;
}

void PhysicsWorld::SetColliderTransform(ColliderId id, Vec2 position, float rotationDeg) {
    ColliderSlot* c = m_impl->Col(id);
    if (!c) return;
    ColliderDef moved = c->def;
    moved.position = position;
    moved.rotationDeg = rotationDeg;
    ShapeGeom geom;
    const char* why = "";
    if (!BuildGeom(moved, geom, why)) {
        BF_LOG_ERROR("PhysicsWorld.cpp: SetColliderTransform: %s (tag \"%s\")", why, c->def.tag.c_str());
        return;
    }
    const auto index = static_cast<std::uint32_t>(c - m_impl->colliders.data());
    m_impl->Unregister(index);
    c->geom = geom;
    c->def = moved;
    m_impl->Register(index);
}

const ColliderDef* PhysicsWorld::Collider(ColliderId id) const {
    const ColliderSlot* c = m_impl->Col(id);
    return c ? &c->def : nullptr;
}

bool PhysicsWorld::HasCollider(ColliderId id) const { return m_impl->Col(id) != nullptr; }

void PhysicsWorld::SetContactHandler(ContactHandler handler) {
    if (m_impl->inReport) {
        m_impl->pendingHandler = std::move(handler);
        m_impl->hasPendingHandler = true;
        return;
    }
    m_impl->handler = std::move(handler);
}

void PhysicsWorld::Step(float dtSec) { m_impl->Step(dtSec); }
const StepStats& PhysicsWorld::LastStepStats() const { return m_impl->stats; }

std::size_t PhysicsWorld::BallCount() const {
    std::size_t n = 0;
    for (const BallSlot& b : m_impl->balls) n += b.alive ? 1 : 0;
    return n;
}

std::size_t PhysicsWorld::ColliderCount() const {
    std::size_t n = 0;
    for (const ColliderSlot& c : m_impl->colliders) n += c.alive ? 1 : 0;
    return n;
}

}  // namespace engine::physics
