#pragma once
// A buff-ball token: drops from its buff's cell to the bottom row, waits there until a ball of
// the shot has landed, then slides to the gathering point and is counted.

#include <functional>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/level/GameTileData.h"

class EffectBuffAddBall : public engine::Behaviour {
public:
    enum class Phase { Dropping, Landed, Sliding };

    static EffectBuffAddBall* Create(engine::Node& parent);

    void ShowDropEffect(const GameBuffData& buff, std::function<void(EffectBuffAddBall*)> onComplete);
    void ShowSumEffect(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                       std::function<void(EffectBuffAddBall*)> onCompleteDelete);
    BUFF_TYPE GetBuffType() const { return m_type; }
    Phase GetPhase() const { return m_phase; }

    engine::Sprite* m_spriterRenderAddBall = nullptr;

    static constexpr float kDropSpeed = 15.0f;
    static constexpr float kSlideSpeed = 10.0f;
    static constexpr float kSlideDelaySec = 0.1f;

private:
    engine::Sequence Slide(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                           std::function<void(EffectBuffAddBall*)> onCompleteDelete);

    engine::SequenceHandle m_coroutineEffect;
    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    int m_posiX = 0;
    int m_posiY = 0;
    Phase m_phase = Phase::Dropping;
};
