#include "engine/scene/Behaviour.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {

Behaviour::~Behaviour() {
    if (m_activeAndEnabled) SceneManager::Get().OnBehaviourDeactivated(this);
    SequenceRunner::Get().StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    RefreshActive();
}

void Behaviour::RefreshActive() {
    const bool nodeActive = m_node != nullptr && m_node->ActiveInHierarchy();
    if (nodeActive && !m_awoken) {
        m_awoken = true;
        Awake();
    }
    const bool now = nodeActive && m_enabled;
    if (now == m_activeAndEnabled) return;
    m_activeAndEnabled = now;
    if (now) {
        SceneManager::Get().OnBehaviourActivated(this);
        OnEnable();
    } else {
        SequenceRunner::Get().StopAll(this);
        SceneManager::Get().OnBehaviourDeactivated(this);
        OnDisable();
    }
}

SequenceHandle Behaviour::StartSequence(Sequence seq) {
    // A routine started on an inactive host would never be stopped by its host: refuse it.
    if (!m_activeAndEnabled) return {};
    return SequenceRunner::Get().Start(std::move(seq), this);
}

void Behaviour::StopSequence(SequenceHandle& handle) {
    handle.Stop();
    handle = {};
}

void Behaviour::StopAllSequences() { SequenceRunner::Get().StopAll(this); }

}  // namespace engine
