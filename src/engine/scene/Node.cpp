#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = engine::PortableCos(r);
    const float s = engine::PortableSin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // Children first, then our behaviours, each told it is going away.
    m_children.clear();
    for (auto& b : m_behaviours) {
        if (b->m_activeAndEnabled) {
            b->m_activeAndEnabled = false;
            SequenceRunner::Get().StopAll(b.get());
            SceneManager::Get().OnBehaviourDeactivated(b.get());
            b->OnDisable();
        }
        SequenceRunner::Get().StopAll(b.get());
        b->OnDestroy();
    }
    m_behaviours.clear();
}

Vec3 Node::Position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Node::SetPosition(Vec3 world) { m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world; }

float Node::RotationZ() const { return (m_parent ? m_parent->RotationZ() : 0.0f) + m_localEuler.z; }

void Node::SetRotationZ(float worldDegrees) {
    m_localEuler.z = worldDegrees - (m_parent ? m_parent->RotationZ() : 0.0f);
}

Vec3 Node::LossyScale() const {
    const Vec3 p = m_parent ? m_parent->LossyScale() : Vec3{1, 1, 1};
    return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const Vec2 scaled{local.x * m_localScale.x, local.y * m_localScale.y};
    const Vec2 turned = Rotate(scaled, m_localEuler.z);
    const Vec3 inParent{m_localPosition.x + turned.x, m_localPosition.y + turned.y,
                        m_localPosition.z + local.z * m_localScale.z};
    return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vec2 offset{inParent.x - m_localPosition.x, inParent.y - m_localPosition.y};
    const Vec2 turned = Rotate(offset, -m_localEuler.z);
    const auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(turned.x, m_localScale.x), safeDiv(turned.y, m_localScale.y),
            safeDiv(inParent.z - m_localPosition.z, m_localScale.z)};
}

Node* Node::Root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

Scene* Node::GetScene() const { return m_scene; }

void Node::SetScene(Scene* scene) {
    m_scene = scene;
    for (auto& c : m_children) c->SetScene(scene);
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        std::unique_ptr<Node> owned = std::move(*it);
        siblings.erase(it);
        m_parent = nullptr;
        return owned;
    }
    if (m_scene) return m_scene->Release(this);
    return nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == m_parent && (parent != nullptr || m_scene != nullptr)) return;
    for (Node* p = parent; p; p = p->m_parent) {
        if (p == this) return;  // would make a cycle
    }
    const Vec3 worldPos = Position();
    const float worldRot = RotationZ();
    const Vec3 worldScale = LossyScale();
    Scene* scene = m_scene;
    std::unique_ptr<Node> owned = DetachFromParent();
    if (!owned) return;  // a node nobody owns cannot be moved
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(std::move(owned));
        SetScene(parent->m_scene);
    } else if (scene) {
        scene->m_roots.push_back(std::move(owned));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        const Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        const auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        m_localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child || child->m_parent != nullptr || child->m_scene != nullptr) return nullptr;
    for (Node* p = this; p; p = p->m_parent) {
        if (p == child.get()) return nullptr;
    }
    Node* raw = child.get();
    raw->m_parent = this;
    raw->SetScene(m_scene);
    m_children.push_back(std::move(child));
    raw->RefreshActive(m_activeInHierarchy);
    return raw;
}

Node* Node::Find(const std::string& name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name) return c.get();
    }
    for (const auto& c : m_children) {
        if (Node* f = c->Find(name)) return f;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& s = m_parent->m_children;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetAsLastSibling() {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& p) { return p.get() == this; });
    std::rotate(it, it + 1, s.end());
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from < to) {
        std::rotate(s.begin() + from, s.begin() + from + 1, s.begin() + to + 1);
    } else if (to < from) {
        std::rotate(s.begin() + to, s.begin() + from, s.begin() + from + 1);
    }
}

void Node::SetActive(bool active) {
    if (m_destroyed && active) return;
    m_activeSelf = active;
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
}

void Node::RefreshActive(bool parentActive) {
    const bool now = parentActive && m_activeSelf && !m_destroyed;
    const bool changed = now != m_activeInHierarchy;
    m_activeInHierarchy = now;
    if (changed || now) {
        // Index loop: a hook may add behaviours or children.
        for (std::size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->RefreshActive();
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActive(now);
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->m_node = this;
    m_behaviours.push_back(std::move(behaviour));
    raw->RefreshActive();
}

void Node::MarkDestroyed() {
    m_destroyed = true;
    for (auto& c : m_children) c->MarkDestroyed();
}

void Node::Destroy() {
    if (m_destroyed) return;
    MarkDestroyed();
    RefreshActive(false);
    SceneManager::Get().ScheduleDestroy(this);
}

}  // namespace engine
