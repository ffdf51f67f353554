#pragma once
// One corner of the aim guide's path: a point (z 500 when made from a 2-D point) and whether
// it is in use.

#include "engine/core/Vec.h"

struct GuidePointData {
    engine::Vec3 pos;
    bool isEnable = false;

    GuidePointData() = default;
    explicit GuidePointData(engine::Vec2 p) : pos(p, 500.0f), isEnable(true) {}
    explicit GuidePointData(bool enable) : isEnable(enable) {}
};
