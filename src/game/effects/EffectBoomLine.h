#pragma once
// A line bomb going off: a flash along its row, turned upright for the column bomb.

#include "game/effects/EffectBurst.h"

class EffectBoomLine : public EffectBurst {
public:
    static EffectBoomLine* Create(engine::Node& parent) { return Make<EffectBoomLine>(parent, "EffectBoomLine"); }
    void ShowEffect(BRICK_EVENT_TYPE eventType) {
        GetNode()->SetLocalEulerAngles({0, 0, eventType == BRICK_EVENT_TYPE::bomb_left_right ? 0.0f : 90.0f});
        Play(Kind::BoomLine);
    }
};
