#pragma once
// Hears each input a person gives the game, as the game takes it: a release that launched a shot,
// an item, a recall, an undo, the splash skill. The replay recorder writes them into a file.

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"

class GameInputRecorder {
public:
    virtual ~GameInputRecorder() = default;

    // A release that launched a shot toward `target` (world units).
    virtual void Aim(engine::Vec3 target) = 0;
    virtual void Item(ITEM_TYPE type) = 0;
    virtual void Recall() = 0;
    virtual void Undo() = 0;
    virtual void Splash(bool isAds) = 0;
};
