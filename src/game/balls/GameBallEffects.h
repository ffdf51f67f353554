#pragma once
// The effects the ball manager asks for when balls are added; GameEffectManager plays them. The
// buff-ball token is the effects' own: the balls only hand it back.

#include <functional>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"
#include "game/level/GameTileData.h"

class EffectBuffAddBall;

class GameBallEffects {
public:
    virtual ~GameBallEffects() = default;

    virtual void ShowAddBall(engine::Vec3 point, std::function<void()> onComplete) = 0;
    virtual void ShowDropBuffAddBallEffect(const GameBuffData& buff,
                                           std::function<void(EffectBuffAddBall*)> onComplete) = 0;
    virtual void ShowSumBuffAddBallEffect(engine::Vec3 point, EffectBuffAddBall* effect,
                                          std::function<void(BUFF_TYPE)> onComplete) = 0;
    // Every token that has landed and waits slides to `point`, in list order.
    virtual void ShowSumBuffAddBall(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete) = 0;
};
