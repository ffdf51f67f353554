#pragma once
// The figures a game ended with, as the automatic player and the replays report them.

#include <string>

class GameSceneRoot;

struct AutoplayResult {
    int level = 0;
    std::string result;  // CLEAR, DIE or LIMIT
    int shots = 0;
    int score = 0;
    int stars = 0;
    int bricksLeft = 0;
    int balls = 0;
    double simSeconds = 0;
};

// The figures of the level in `root` once play ended with `result` after `shots` shots.
AutoplayResult ResultOf(GameSceneRoot& root, const std::string& result, int shots, double simSeconds);
