#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

namespace engine {

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>("Persistent")) {}

// The scenes go first: their teardown still reports to the registry below them.
SceneManager::~SceneManager() {
    m_current.reset();
    m_persistent.reset();
}

SceneManager& SceneManager::Get() {
    // Never destroyed: exit() from inside a library (a lost display) must not tear the engine
    // down in an arbitrary order while scenes still point into it.
    static SceneManager* instance = new SceneManager;
    return *instance;
}

void SceneManager::Register(const std::string& name, Builder builder) { m_builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return m_builders.count(name) != 0; }

SceneManager::Builder SceneManager::BuilderOf(const std::string& name) const {
    const auto it = m_builders.find(name);
    return it != m_builders.end() ? it->second : Builder{};
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        BF_LOG_ERROR("unknown scene \"%s\"", name.c_str());
        return false;
    }
    m_pendingScene = name;
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = m_builders.find(name);
    if (it == m_builders.end()) {
        BF_LOG_ERROR("unknown scene \"%s\"", name.c_str());
        return false;
    }
    m_pendingScene.clear();
    DestroyScheduled();
    m_current.reset();
    m_current = std::make_unique<Scene>(name);
    Builder builder = it->second;  // the builder may register scenes
    builder(*m_current);
    BF_LOG("Scene = %s", name.c_str());
    return true;
}

void SceneManager::KeepAcrossScenes(Node* root) {
    if (root == nullptr || root->Parent() != nullptr || root->GetScene() == m_persistent.get()) return;
    Scene* from = root->GetScene();
    if (from == nullptr) return;
    std::unique_ptr<Node> owned = from->Release(root);
    if (owned) m_persistent->Adopt(std::move(owned));
}

void SceneManager::OnBehaviourActivated(Behaviour* b) { m_live.push_back(b); }

void SceneManager::OnBehaviourDeactivated(Behaviour* b) {
    for (auto& p : m_live) {
        if (p == b) p = nullptr;
    }
    m_liveDirty = true;
    if (!m_iterating) {
        std::erase(m_live, nullptr);
        m_liveDirty = false;
    }
}

std::size_t SceneManager::LiveBehaviourCount() const {
    return static_cast<std::size_t>(std::count_if(m_live.begin(), m_live.end(), [](Behaviour* b) { return b; }));
}

void SceneManager::UpdateBehaviours(float dtSec) {
    m_iterating = true;
    // Behaviours activated during the pass first update in the next frame.
    const std::size_t count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = m_live[i];
        if (b == nullptr) continue;
        if (!b->m_started) {
            b->m_started = true;
            b->Start();
            if (m_live[i] != b) continue;  // Start disabled it
        }
        b->Update(dtSec);
    }
    m_iterating = false;
    if (m_liveDirty) {
        std::erase(m_live, nullptr);
        m_liveDirty = false;
    }
}

void SceneManager::FixedUpdateBehaviours(float dtSec) {
    m_iterating = true;
    const std::size_t count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = m_live[i];
        if (b == nullptr || !b->m_started) continue;
        b->FixedUpdate(dtSec);
    }
    m_iterating = false;
    if (m_liveDirty) {
        std::erase(m_live, nullptr);
        m_liveDirty = false;
    }
}

void SceneManager::ScheduleDestroy(Node* node) { m_toDestroy.push_back(node); }

void SceneManager::DestroyScheduled() {
    // Destroying may schedule more (OnDestroy hooks); loop until quiet.
    while (!m_toDestroy.empty()) {
        std::vector<Node*> batch;
        batch.swap(m_toDestroy);
        for (Node* n : batch) {
            // A node whose ancestor is also scheduled goes with the ancestor.
            bool ancestorScheduled = false;
            for (Node* p = n->Parent(); p; p = p->Parent()) {
                if (std::find(batch.begin(), batch.end(), p) != batch.end()) {
                    ancestorScheduled = true;
                    break;
                }
            }
            if (ancestorScheduled) continue;
            std::unique_ptr<Node> owned = n->DetachFromParent();
            owned.reset();
        }
    }
}

void SceneManager::EndOfFrame() {
    DestroyScheduled();
    if (!m_pendingScene.empty()) {
        const std::string name = m_pendingScene;
        LoadSceneNow(name);
    }
}

void SceneManager::Reset() {
    m_pendingScene.clear();
    DestroyScheduled();
    m_current.reset();
    m_persistent = std::make_unique<Scene>("Persistent");
    DestroyScheduled();
    m_builders.clear();
    m_live.clear();
    m_toDestroy.clear();
}

}  // namespace engine
