#pragma once
// The beams of a laser buff or a one-off laser flash: arms sized to reach the board's edges from
// the buff's cell, shown for 0.1 s per flash.

#include <array>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/content/GameTypes.h"

class EffectLaser : public engine::Behaviour {
public:
    // Arm lengths in world units: top, right, bottom, left of the cross, or up and down of the line.
    struct CrossSize {
        float top = 0, right = 0, bottom = 0, left = 0;
    };
    static CrossSize SetCrossSize(BUFF_TYPE type, int x, int y);

    static EffectLaser* Create(engine::Node& parent);

    void SetData(int x, int y, BUFF_TYPE type);
    void ChangePosition(int x, int y);
    void ShowEffect();
    void ShowEffectDestroy();
    void StopShowLaser();
    bool IsShowing() const { return m_coroutineEffect.IsRunning(); }
    BUFF_TYPE Type() const { return m_type; }
    const CrossSize& Size() const { return m_size; }

    float m_laserWidth = 0.53f;
    engine::Node* m_objCross = nullptr;
    engine::Node* m_objLine = nullptr;
    std::array<engine::Node*, 4> m_crossArms{};  // top, right, bottom, left
    std::array<engine::Node*, 2> m_lineArms{};   // top-right, bottom-left

private:
    engine::Sequence Flash(bool destroyAfter);
    void ApplySize();

    engine::SequenceHandle m_coroutineEffect;
    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    int m_x = 0;
    int m_y = 0;
    CrossSize m_size;
};
