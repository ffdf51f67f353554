#pragma once
// A scene: a named set of root nodes. The scene manager keeps the current scene and a persistent
// one whose nodes survive scene changes.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    Node* CreateNode(std::string name = "Node");
    // Takes a node built elsewhere (a pool's template, a test fixture) as a root of this scene.
    Node* Adopt(std::unique_ptr<Node> node);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_roots; }
    Node* Find(const std::string& name) const;

private:
    friend class Node;
    friend class SceneManager;
    std::unique_ptr<Node> Release(Node* root);

    std::string m_name;
    std::vector<std::unique_ptr<Node>> m_roots;
};

}  // namespace engine
