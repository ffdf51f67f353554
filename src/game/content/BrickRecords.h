#pragma once
// The runtime records of the brick catalogue: a kind's flags, a colour ramp, a collision outline
// and a label position. Built once from the four brick tables by Data::Brick.

#include <array>
#include <vector>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"

struct BrickData {
    int index = 0;
    int type = 0;  // BRICK_SHAPE value
    bool enableBreak = true;
    bool moveDown = true;
    bool enableChangeColor = true;
    bool enableRotation = false;
};

struct BrickColorData {
    int index = 0;
    int color = 0;  // the code maps refer to
    // The ramp: the base colour, then the colour below 90 %, 80 %, ..., 10 % of the hit points.
    std::array<BRICK_COLOR_TYPE, 10> m_arrayColor{};
};

struct BrickShapeData {
    int type = 0;
    int rotation = 0;
    std::vector<engine::Vec2> arrayPoints;  // outline corners in cell units, centred on the cell
};

struct BrickHpPosiData {
    int type = 0;
    int rotation = 0;
    engine::Vec3 position;  // label position in the brick's local units (z = -4)
};
