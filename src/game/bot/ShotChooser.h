#pragma once
// The automatic player's judgement of a shot: candidate aims traced with ball-wide circle casts
// (which only read the world), each scored by the bricks its path strikes. Shared by the player
// and by the hint, which draws its candidates from a copy of the game's generator.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vec.h"

namespace engine::physics {
class PhysicsWorld;
}

// How well the automatic player plays. The expert proves a level can be won; the casual one stands
// in for a person (a few aims tried, each judged by its first bricks only, a hand that wavers)
// and measures how hard a level feels as its clear rate.
struct AutoPlayerSkill {
    int candidates = 72;       // aims tried per shot
    int traceBounces = 8;      // bounces followed when judging an aim
    float aimNoiseDeg = 0.0f;  // the chosen aim is off by up to this much either way

    static AutoPlayerSkill Expert() { return {}; }
    static AutoPlayerSkill Casual() { return {18, 2, 3.0f}; }
    // "expert" or "casual"; none for another name.
    static std::optional<AutoPlayerSkill> Named(const std::string& name);
};

namespace ShotChooser {

// How good the path of a first ball along `direction` from `start` looks.
float ScorePath(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, engine::Vec2 start,
                engine::Vec2 direction);
// The unit aim direction the player takes from `start`, drawing its candidates from `rng`.
engine::Vec2 ChooseDirection(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, engine::Vec2 start,
                             engine::Random& rng);
// The first ball's path along `direction`: the start, then each bounce, up to `bounces` of them,
// ending at the bottom line or after `length` units.
std::vector<engine::Vec2> TracePath(engine::physics::PhysicsWorld& world, engine::Vec2 start, engine::Vec2 direction,
                                    int bounces, float length);

}  // namespace ShotChooser
