#pragma once
// The marker on a missile's target brick: pulses until the missile lands and takes it away.

#include "game/effects/EffectBurst.h"

class EffectTarget : public EffectBurst {
public:
    static EffectTarget* Create(engine::Node& parent) { return Make<EffectTarget>(parent, "EffectTarget"); }
    void ShowEffect() { Play(Kind::Target); }
};
