#pragma once
// An axis-aligned rectangle (x, y of its lower-left corner, y up) in whatever units its owner uses.

#include "engine/core/Vec.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The part two rectangles share; empty (zero width or height) where they do not meet.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const float left = a.x > b.x ? a.x : b.x;
    const float bottom = a.y > b.y ? a.y : b.y;
    const float right = a.XMax() < b.XMax() ? a.XMax() : b.XMax();
    const float top = a.YMax() < b.YMax() ? a.YMax() : b.YMax();
    return {left, bottom, right > left ? right - left : 0.0f, top > bottom ? top - bottom : 0.0f};
}

}  // namespace engine
