#pragma once
// A gem from a gem brick: swells, flies to the gem counter and lands with a sparkle.

#include "game/effects/EffectFlight.h"

class EffectGetGem : public EffectFlight {
public:
    static EffectGetGem* Create(engine::Node& parent) { return Make<EffectGetGem>(parent, "EffectGetGem", Kind::Gem); }
    void ShowEffect(Done onComplete, std::function<void(EffectGetGem*)> callBackRemove) {
        ShowGem(std::move(onComplete), As<EffectGetGem>(std::move(callBackRemove)));
    }
};
