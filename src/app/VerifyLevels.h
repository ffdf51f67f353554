#pragma once
// `brickfall --verify-levels A-B --seeds K [--player NAME[,NAME...]] [--jobs N]`: plays every level
// of the range K times per player in N worker processes and prints one CSV row per level and
// player, and the players' bands side by side; exits 1 naming every level that misses its goals.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace brickfall {

// One game of the verification.
struct VerifyRun {
    int level = 0;
    int seed = 0;
    int player = 0;      // index into the run's players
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
    bool person = false;  // a person must not clear a level after the tenth in three shots
};

// The CSV header and the row of one level from its runs (all of the same level).
std::string VerifyCsvHeader();
std::string VerifyCsvRow(const std::vector<VerifyRun>& runs, const std::string& player);
// Why the level of `runs` misses its goals (stall lines of its map included); empty when it meets them.
std::vector<std::string> VerifyFailures(const std::vector<VerifyRun>& runs, const VerifyGoals& goals,
                                        const std::vector<std::string>& stalls);

// Each pair's first player must play better than its second on every level both play: aiming has
// to matter everywhere.
inline constexpr std::pair<const char*, const char*> kLevelRankings[] = {{"median", "random"}};
// And over every band of levels; level by level these lie within the noise of a few games.
inline constexpr std::pair<const char*, const char*> kBandRankings[] = {
    {"strong", "median"}, {"median", "new"}, {"new", "random"}};
// Why `better` did not beat `worse` on these games (of a level or a band): it must clear more
// games, or at least `ceiling` of its own (there the games no longer tell two players apart).
std::vector<std::string> VerifyRanking(const std::vector<VerifyRun>& better, const std::string& betterName,
                                       const std::vector<VerifyRun>& worse, const std::string& worseName,
                                       double ceiling = 1.0);
// A band whose worse player wins this share of its games is at the ceiling.
inline constexpr double kBandCeiling = 0.95;

// Runs by level and player index.
using VerifyRunsByLevel = std::map<std::pair<int, int>, std::vector<VerifyRun>>;
// The clear rate and median shots of a clear per band of levels, one column per player.
std::string VerifyBandTable(const VerifyRunsByLevel& runs, const std::vector<std::string>& players);

int RunVerifyLevels(const CommandLine& options);

}  // namespace brickfall
