#pragma once
// A splash point from a splash-energy buff: swells and flies to the splash button.

#include "game/effects/EffectFlight.h"

class EffectGetSplashPoint : public EffectFlight {
public:
    static EffectGetSplashPoint* Create(engine::Node& parent) {
        return Make<EffectGetSplashPoint>(parent, "EffectGetSplashPoint", Kind::SplashPoint);
    }
    void ShowEffect(Done onComplete, std::function<void(EffectGetSplashPoint*)> callBackRemove) {
        ShowSplashPoint(std::move(onComplete), As<EffectGetSplashPoint>(std::move(callBackRemove)));
    }
};
