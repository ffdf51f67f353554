#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Deactivate before deleting so OnDisable hooks see a whole tree.
    for (auto& r : m_roots) r->SetActive(false);
    m_roots.clear();
}

Node* Scene::CreateNode(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node* Scene::Adopt(std::unique_ptr<Node> node) {
    Node* raw = node.get();
    raw->m_parent = nullptr;
    raw->SetScene(this);
    m_roots.push_back(std::move(node));
    raw->RefreshActive(true);
    return raw;
}

Node* Scene::Find(const std::string& name) const {
    for (const auto& r : m_roots) {
        if (r->Name() == name) return r.get();
    }
    for (const auto& r : m_roots) {
        if (Node* f = r->Find(name)) return f;
    }
    return nullptr;
}

std::unique_ptr<Node> Scene::Release(Node* root) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

}  // namespace engine
