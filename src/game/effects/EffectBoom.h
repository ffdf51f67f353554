#pragma once
// A bomb brick going off: the blast and its sparks.

#include "game/effects/EffectBurst.h"

class EffectBoom : public EffectBurst {
public:
    static EffectBoom* Create(engine::Node& parent) { return Make<EffectBoom>(parent, "EffectBoom"); }
    void ShowEffect() { Play(Kind::Boom); }
};
