#pragma once
// The add-ball shower: for 0.6 s, two ball images every 0.02 s fall in from above onto the
// launch point; 0.5 s after the last it calls back. A shower asked for while one runs starts
// again and, at its end, calls back every caller in order.

#include <functional>
#include <vector>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

class EffectAddBall : public engine::Behaviour {
public:
    static EffectAddBall* Create(engine::Node& parent);

    void ShowEffect(engine::Vec3 point, std::function<void()> onComplete);
    bool IsPlaying() const { return m_coroutine.IsRunning(); }
    int RoundsPlayed() const { return m_rounds; }

    engine::Node* m_objRoot = nullptr;
    engine::Node* m_transParticle = nullptr;
    std::vector<engine::Node*> m_arrayBalls;
    engine::Vec3 m_target;

    static constexpr int kImages = 32;
    static constexpr float kRoundSec = 0.02f;
    static constexpr float kShowerSec = 0.6f;
    static constexpr float kTailSec = 0.5f;

private:
    engine::Sequence Shower();
    engine::Sequence Fall(engine::Node* image, engine::Vec3 from);

    engine::SequenceHandle m_coroutine;
    std::vector<std::function<void()>> m_pendingComplete;
    int m_rounds = 0;
};
