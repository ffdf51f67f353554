#pragma once
// Scenes by name, the persistent layer, the registry of live behaviours and the frame's
// deferred work (scene change, destruction). A scene change asked for during a frame happens at
// the end of that frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Get();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;
    // The builder registered under `name` (empty when none), so a wrapper can call it.
    Builder BuilderOf(const std::string& name) const;
    // Deferred to the end of the frame; false (and nothing happens) for an unknown name.
    bool LoadScene(const std::string& name);
    // Loads at once (start-up, tests). Not to be called from inside an update.
    bool LoadSceneNow(const std::string& name);

    Scene* Current() const { return m_current.get(); }
    Scene& Persistent() { return *m_persistent; }
    // Moves a root node into the persistent layer (it survives scene changes).
    void KeepAcrossScenes(Node* root);

    void UpdateBehaviours(float dtSec);
    void FixedUpdateBehaviours(float dtSec);
    // Destroys what was scheduled and performs a pending scene change.
    void EndOfFrame();

    // Everything gone: scenes, persistent layer, registrations (tests, shutdown).
    void Reset();

    // Called by nodes and behaviours.
    void OnBehaviourActivated(Behaviour* b);
    void OnBehaviourDeactivated(Behaviour* b);
    void ScheduleDestroy(Node* node);
    std::size_t LiveBehaviourCount() const;

private:
    SceneManager();
    void DestroyScheduled();

    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_current;
    std::unique_ptr<Scene> m_persistent;
    std::string m_pendingScene;
    std::vector<Behaviour*> m_live;
    std::vector<Node*> m_toDestroy;
    bool m_iterating = false;
    bool m_liveDirty = false;
};

}  // namespace engine
