#pragma once
// The physics benches' board: walls, bricks and a fan of balls from the bottom, the same for
// every solver measured.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vec.h"

namespace bench_scene {

using engine::Vec2;

constexpr float kPitch = 0.65f;
constexpr float kHalfBrick = 0.315f;
constexpr float kRadius = 0.11f;
constexpr float kSpeed = 15.0f;
constexpr float kLeft = -0.325f, kRight = 10 * kPitch + 0.325f, kBottom = -0.325f, kTop = 12 * kPitch + 0.325f;

// Scene 0: rows 2..12 of the 11 columns, about one cell in five left empty so balls get in among
// them. Scene 1: 90 bricks filling the top rows, open space below.
inline std::vector<Vec2> BrickCentres(std::int64_t scene) {
    std::vector<Vec2> out;
    if (scene == 1) {
        for (int i = 0; i < 90; ++i) out.push_back({(i % 11) * kPitch, (12 - i / 11) * kPitch});
        return out;
    }
    for (int y = 2; y <= 12; ++y)
        for (int x = 0; x <= 10; ++x)
            if ((x * 7 + y * 3) % 5 != 0) out.push_back({x * kPitch, y * kPitch});
    return out;
}

struct Shot {
    Vec2 position, velocity;
};

inline std::vector<Shot> Shots(int n) {
    engine::Random rng(42);
    std::vector<Shot> out;
    for (int i = 0; i < n; ++i) {
        const float a = rng.Range(0.2f, 2.94f);
        out.push_back({{rng.Range(kLeft + 0.2f, kRight - 0.2f), rng.Range(kBottom + 0.2f, 0.6f)},
                       {std::cos(a) * kSpeed, std::sin(a) * kSpeed}});
    }
    return out;
}

inline constexpr Vec2 kWallEnds[4][2] = {{{kLeft, kBottom}, {kLeft, kTop}},
                                         {{kRight, kBottom}, {kRight, kTop}},
                                         {{kLeft, kTop}, {kRight, kTop}},
                                         {{kLeft, kBottom}, {kRight, kBottom}}};

// Balls, steps per second, scene.
inline const std::vector<std::vector<std::int64_t>> kStepArgs = {{50, 300, 2000}, {120, 60}, {0, 1}};

}  // namespace bench_scene
