#pragma once
// A person's aim: sweeps the guide over the board as a finger would, notes which brick each angle
// reaches first (straight, or off a side wall as the guide's bounce shows, or along the golden
// aim's bounces when it is on), and releases at the middle of the best-looking brick's span with
// a wavering hand. Nothing the guide does not draw is looked at.

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vec.h"
#include "game/bot/ShotChooser.h"

namespace engine::physics {
class PhysicsWorld;
}

// What a person reads off the board besides the guide.
struct BoardSight {
    std::vector<engine::Vec2> pickups;  // centres of the extra-ball pickups on the board
    int balls = 1;                      // balls the next shot releases
};

namespace PersonAim {

// Values every aim draws from the generator, whatever it sees: a replay skips exactly these.
constexpr int kDraws = 2;
// The golden aim's reach and bounces as the game draws them.
constexpr float kGoldenReach = 14.0f;
constexpr int kGoldenBounces = 3;

// One brick seen along a span of the sweep.
struct Target {
    const void* brick = nullptr;  // the first brick reached, identity only
    bool bank = false;            // reached off a side wall
    float fromDeg = 0, toDeg = 0;
    float value = 0;  // how much a person wants this shot, before the chance of hitting it
};

// The spans of the sweep from `start`, each valued for `skill`; in order of angle.
std::vector<Target> Survey(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, engine::Vec2 start,
                           const BoardSight& sight);
// The unit aim direction a person with `skill` releases, drawing kDraws values from `rng`.
engine::Vec2 ChooseDirection(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, engine::Vec2 start,
                             const BoardSight& sight, engine::Random& rng);

}  // namespace PersonAim
