#pragma once
// What the game state machine asks of the touch manager: the aim callbacks (world points) and
// cancelling a touch in progress when a tutorial opens.

#include <functional>

#include "engine/core/Vec.h"

class GameTouchSide {
public:
    using PointAction = std::function<void(engine::Vec3)>;
    virtual ~GameTouchSide() = default;
    virtual void SetEvent(PointAction actionDown, PointAction actionDrag, PointAction actionUp) = 0;
    // Called instead of the up action for a release over the interface's buttons.
    virtual void SetCancelEvent(std::function<void()> actionCancel) = 0;
    virtual void DisableTouching() = 0;
};
