#pragma once
// The damage of the reduce-points item over a brick: "-{0}", rising and fading like the score.

#include <string>

#include "game/effects/EffectScore.h"

class EffectReduceHp : public EffectScore {
public:
    static EffectReduceHp* Create(engine::Node& parent) {
        return Make<EffectReduceHp>(parent, "EffectReduceHp", false);
    }
    void ShowEffect(int hp) { ShowText("-" + std::to_string(hp)); }
};
