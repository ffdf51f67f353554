#pragma once
// A game as the window stepped it, kept in memory to be watched again: its inputs on their frames,
// the generator as its scene was built, and every frame's real seconds and time scale (a window
// steps the clock's time, not fixed frames). The board's hash before each shot and at the game's
// end tell a film that went another way.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/GameTypes.h"
#include "game/replay/Replay.h"

struct ShotFilmFrame {
    float realSec = 0;    // what Engine::StepFrame was given
    float timeScale = 1;  // the time scale as the frame began (a pause steps at 0)
};

struct ShotFilm {
    Replay play;  // level, frames and inputs; its seed is not used (the generator below is)
    engine::Random generator;
    double accumulatorSec = 0;  // the fixed steps' remainder before the first frame
    std::vector<ShotFilmFrame> frames;
    std::vector<std::uint64_t> shotHashes;  // the board as each aim was given, in order
    int endFrame = 0;                       // frames until the game last became CLEAR or DIE
    std::uint64_t endHash = 0;
    GAME_STATE endState = GAME_STATE::NONE;  // CLEAR or DIE
    std::string unwatchable;                 // why it cannot be watched (an input it does not hold); empty when it can

    bool Watchable() const { return unwatchable.empty() && endFrame > 0 && !shotHashes.empty(); }
    // The frames stepped before the last shot was given; the film is drawn from there.
    int LastShotFrame() const;
};
