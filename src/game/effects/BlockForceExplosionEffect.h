#pragma once
// A brick removed by force (the lowest-row removal): a flash ring and pieces.

#include "game/effects/EffectBurst.h"

class BlockForceExplosionEffect : public EffectBurst {
public:
    static BlockForceExplosionEffect* Create(engine::Node& parent) {
        return Make<BlockForceExplosionEffect>(parent, "BlockForceExplosionEffect");
    }
    void ShowEffect() { Play(Kind::BlockForce); }
};
