#pragma once
// The expert player's next shot for the HUD's ghost guide: an aim direction and the first ball's
// path (launch point, then each bounce).

#include <vector>

#include "engine/core/Vec.h"

class GameManager;

struct AimHint {
    static constexpr int kBounces = 3;
    static constexpr float kLength = 20.0f;

    bool isValid = false;  // false while the game awaits no aim
    engine::Vec2 direction{0, 1};
    std::vector<engine::Vec2> path;
};

// Works the hint out without changing the game: casts only read the world, and the candidate aims
// come from a copy of the game's generator (board, balls, score and generator stay as they are).
AimHint ComputeAimHint(const GameManager& game);
