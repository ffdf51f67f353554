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

// How the automatic player aims: by searching many traced paths (the hint), like a person who sees
// only what the aim guide draws (the three people, and the expert that proves a level can be won),
// or at random angles (the floor any aiming must beat). docs/levels.md gives the reasoning.
enum class AimStyle { Search, Person, Random };

struct AutoPlayerSkill {
    AimStyle style = AimStyle::Search;
    int candidates = 72;       // Search: aims tried per shot
    int traceBounces = 8;      // Search: bounces followed when judging an aim
    float aimNoiseDeg = 0.0f;  // the released aim is off by up to this much either way
    // Person: which bricks matter and what is tried to reach them.
    int rowsWatched = 1;     // only bricks this close to the lowest row are worth a shot
    int pickAmong = 1;       // takes one of this many best-looking targets at random
    bool bankShots = false;  // follows the guide's bounce off a wall to reach behind a row
    bool pickups = false;    // values an extra ball the path runs over
    bool openers = false;    // values a brick the stream breaks, opening its column
    bool goldenAim = false;  // switches the golden aim on and reads its three bounces

    // The hint's judge: the search.
    static AutoPlayerSkill Search() { return {}; }
    // The proof that a level can be won: the strong player with a hand that never wavers. (The
    // search sees more, yet loses more: it weighs every brick on a long path alike and lets the
    // low ones come down.)
    static AutoPlayerSkill Expert() {
        AutoPlayerSkill s = Strong();
        s.aimNoiseDeg = 0.0f;
        return s;
    }
    static AutoPlayerSkill New() {
        return {.style = AimStyle::Person, .aimNoiseDeg = 4.0f, .rowsWatched = 1, .pickAmong = 3};
    }
    static AutoPlayerSkill Median() {
        return {.style = AimStyle::Person,
                .aimNoiseDeg = 3.0f,
                .rowsWatched = 3,
                .pickAmong = 2,
                .bankShots = true,
                .pickups = true};
    }
    static AutoPlayerSkill Strong() {
        return {.style = AimStyle::Person,
                .aimNoiseDeg = 1.5f,
                .rowsWatched = 4,
                .bankShots = true,
                .pickups = true,
                .openers = true,
                .goldenAim = true};
    }
    static AutoPlayerSkill RandomAngles() { return {.style = AimStyle::Random, .candidates = 1, .traceBounces = 0}; }
    // The editor's quick rating and the old name on the command line: the median person.
    static AutoPlayerSkill Casual() { return Median(); }
    // "expert", "new", "median", "strong", "random" or "casual"; none for another name.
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
