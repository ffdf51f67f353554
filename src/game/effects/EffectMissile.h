#pragma once
// A missile from a missile brick to its target brick: a curve that starts backwards and swings
// round, at speed 4; on arrival the hit, then the missile and its target marker go.

#include "game/effects/EffectFlight.h"

class EffectMissile : public EffectFlight {
public:
    static EffectMissile* Create(engine::Node& parent) {
        return Make<EffectMissile>(parent, "EffectMissile", Kind::Missile);
    }
    void ShowEffect(GameBrickData* target, engine::Node* objTarget, Done onComplete,
                    std::function<void(EffectMissile*)> callBackDelete) {
        const engine::Vec3 cell{0.65f * static_cast<float>(target->posiX), 0.65f * static_cast<float>(target->posiY),
                                0};
        ShowMissile(cell, objTarget, std::move(onComplete), As<EffectMissile>(std::move(callBackDelete)));
    }
};
