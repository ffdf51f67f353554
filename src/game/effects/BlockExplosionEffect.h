#pragma once
// A brick breaking: square pieces for the square, round and open-and-close kinds, triangles
// for the triangle and diamond kinds, nothing for an unbreakable brick.

#include "game/effects/EffectBurst.h"

class BlockExplosionEffect : public EffectBurst {
public:
    static BlockExplosionEffect* Create(engine::Node& parent) {
        return Make<BlockExplosionEffect>(parent, "BlockExplosionEffect");
    }
    void ShowEffect(BRICK_SHAPE shape, engine::Color color = engine::Color::White()) {
        Kind kind;
        if (BlockKindOf(shape, kind)) Play(kind, color);
    }
};
