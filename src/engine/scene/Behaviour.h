#pragma once
// A behaviour attached to a node. The engine calls Awake when it is attached, OnEnable/OnDisable
// as it becomes active-and-enabled or stops being so, Start before its first update, then
// Update every frame and FixedUpdate every fixed step while active. Sequences started on a
// behaviour stop when it is disabled or destroyed.

#include <cstdint>

#include "engine/sequence/Sequence.h"

namespace engine {

class Node;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node* GetNode() const { return m_node; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_activeAndEnabled; }

    SequenceHandle StartSequence(Sequence seq);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update(float dtSec) {}
    virtual void FixedUpdate(float dtSec) {}
    virtual void OnDestroy() {}
    // Drawn by the renderer when it returns true from IsDrawable (see engine/render).
    virtual bool IsDrawable() const { return false; }

private:
    friend class Node;
    friend class SceneManager;

    void RefreshActive();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_started = false;
    bool m_awoken = false;
    std::uint64_t m_registryIndex = 0;
};

}  // namespace engine
