#pragma once
// A missile's blast where it lands.

#include "game/effects/EffectBurst.h"

class EffectMissileExplosion : public EffectBurst {
public:
    static EffectMissileExplosion* Create(engine::Node& parent) {
        return Make<EffectMissileExplosion>(parent, "EffectMissileExplosion");
    }
    void ShowEffect() { Play(Kind::MissileExplosion); }
};
