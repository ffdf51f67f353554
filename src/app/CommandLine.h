#pragma once
// The command line contract of the brickfall executable. Parsing never exits: it returns the
// options or one line saying what is wrong (the caller exits 2 with it).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brickfall {

// The game generator's seed of a play without --seed, headless and in the window alike.
inline constexpr std::uint64_t kDefaultSeed = 1;

struct CommandLine {
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    bool checkContent = false;
    bool colorSafe = false;     // --color-safe: the colour-blind-safe look for this run
    bool largeNumbers = false;  // --large-numbers: larger brick labels for this run
    bool midShot = false;       // --mid-shot: the game's screenshot with a shot in flight
    std::optional<int> edit;    // --edit N: the level editor on level N
    std::string editFile;       // --edit-file PATH: where the editor saves (any folder)
    std::optional<int> level;
    std::optional<std::uint64_t> seed;  // kDefaultSeed when not given
    std::optional<int> maxShots;
    std::string record;      // --record FILE: the autoplay writes its replay there
    std::string replay;      // --replay FILE: plays a recorded game back
    std::string screenshot;  // output PNG path
    std::string scene;       // lobby | game
    int width = 0;           // --size WxH
    int height = 0;
    // --safe-area T,B,L,R: pixels a notch and a gesture bar take from each edge, as a phone reports them.
    std::optional<std::array<int, 4>> safeArea;
    std::string prefsDir;
    std::string tourDir;        // --tour: where the tour writes its pictures
    std::string lang;           // --lang XX: the tour's language (a column of the translation table)
    std::string resDir;         // --res-dir: where packaged resources are (default: beside the executable)
    bool verifyLevels = false;  // --verify-levels A-B
    int verifyFrom = 0;
    int verifyTo = 0;
    std::optional<int> seeds;  // --seeds K
    std::string player;        // --player NAME[,NAME...]: the automatic players, side by side
    std::optional<int> jobs;   // --jobs N
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The names of a --player list ("median,random"); an empty part stays, to be refused.
std::vector<std::string> SplitPlayers(const std::string& list);

}  // namespace brickfall
