#pragma once
// `brickfall --verify-levels A-B --seeds K [--player expert|casual] [--jobs N]`: plays every level
// of the range K times in N worker processes and prints one CSV row per level; exits 1 naming
// every level that misses its goals.

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace brickfall {

// One game of the verification.
struct VerifyRun {
    int level = 0;
    int seed = 0;
    std::string result;  // CLEAR, DIE, LIMIT, or empty when the level could not be played
    int shots = 0;
    int stars = 0;
    int lowestRow = 0;  // the lowest row a breakable brick stood on while the player aimed
    double simSeconds = 0;
    double wallSeconds = 0;
};

// What the verification holds a level to, by player.
struct VerifyGoals {
    bool expert = true;
    int seeds = 5;
};

// The CSV header and the row of one level from its runs (all of the same level).
std::string VerifyCsvHeader();
std::string VerifyCsvRow(const std::vector<VerifyRun>& runs, const std::string& player);
// Why the level of `runs` misses its goals (stall lines of its map included); empty when it meets them.
std::vector<std::string> VerifyFailures(const std::vector<VerifyRun>& runs, const VerifyGoals& goals,
                                        const std::vector<std::string>& stalls);

int RunVerifyLevels(const CommandLine& options);

}  // namespace brickfall
