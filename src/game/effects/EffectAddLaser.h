#pragma once
// A laser token from a laser brick to the cell where its laser buff will stand; it goes before
// it hands over, so the buff appears where the token vanished.

#include "game/effects/EffectFlight.h"

class EffectAddLaser : public EffectFlight {
public:
    static EffectAddLaser* Create(engine::Node& parent) {
        return Make<EffectAddLaser>(parent, "EffectAddLaser", Kind::AddLaser);
    }
    void ShowEffect(BUFF_TYPE type, int targetX, int targetY, Done onComplete,
                    std::function<void(EffectAddLaser*)> callBackRemove) {
        ShowAddLaser(type, targetX, targetY, std::move(onComplete), As<EffectAddLaser>(std::move(callBackRemove)));
    }
};
