#pragma once
// A four-way bomb going off: a flash along its row and its column.

#include "game/effects/EffectBurst.h"

class EffectBoomCross : public EffectBurst {
public:
    static EffectBoomCross* Create(engine::Node& parent) { return Make<EffectBoomCross>(parent, "EffectBoomCross"); }
    void ShowEffect() { Play(Kind::BoomCross); }
};
