#pragma once
// A scene node: a transform in a parent-child tree with a name, a tag, an active flag and the
// behaviours attached to it. Parents own their children. Destroy() is deferred to the end of
// the frame, so pointers held during an update stay valid; NodeRef tells whether a node still lives.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Scene;

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    // Transform: local values relative to the parent; rotation is Euler degrees (z turns in 2-D).
    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    Vec3 LocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    float RotationZ() const;  // world, degrees
    void SetRotationZ(float worldDegrees);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Tree
    Node* Parent() const { return m_parent; }
    Node* Root();
    // Re-parents; keeps the world position, rotation and scale when `keepWorld`. Null detaches to the scene root.
    void SetParent(Node* parent, bool keepWorld = true);
    Node* CreateChild(std::string name = "Node");
    // Takes a tree built elsewhere (a template) as the last child.
    Node* AddChild(std::unique_ptr<Node> child);
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    Node* Child(std::size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    Node* Find(const std::string& name) const;  // depth-first by name
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    Scene* GetScene() const;

    // Active flag: a node is active in the hierarchy when it and all its ancestors are.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Behaviours
    template <typename T, typename... Args>
    T* AddBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "AddBehaviour needs a Behaviour");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& b : m_behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetBehaviourInChildren() const {
        if (auto* t = GetBehaviour<T>()) return t;
        for (const auto& c : m_children) {
            if (auto* t = c->GetBehaviourInChildren<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_behaviours; }

    // Scheduled for the end of the frame; the node and its subtree are deactivated at once.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }
    std::weak_ptr<void> AliveToken() const { return m_alive; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Behaviour;

    void Attach(std::unique_ptr<Behaviour> behaviour);
    void RefreshActive(bool parentActive);
    std::unique_ptr<Node> DetachFromParent();
    void MarkDestroyed();
    void SetScene(Scene* scene);

    std::string m_name;
    std::string m_tag = "Untagged";
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};
    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyed = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

// A non-owning reference that knows when its node has been destroyed.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node) : m_node(node), m_alive(node ? node->AliveToken() : std::weak_ptr<void>{}) {}  // NOLINT
    Node* Get() const { return m_alive.expired() || m_node == nullptr || m_node->IsDestroyed() ? nullptr : m_node; }
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }

private:
    Node* m_node = nullptr;
    std::weak_ptr<void> m_alive;
};

}  // namespace engine
