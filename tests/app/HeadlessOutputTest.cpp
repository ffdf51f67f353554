// What a player or a script sees on the terminal when a level file is bad: each problem once, and
// a last line that names the file (it used to print every problem twice and name only the level).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameRun.h"

namespace fs = std::filesystem;

TEST(HeadlessOutput, EachProblemOnceAndTheLastLineNamesTheFile) {
    const fs::path res = fs::path(BRICKFALL_BINARY_DIR) / "headless-output-test";
    fs::remove_all(res);
    fs::create_directories(res / "Table" / "Output");
    for (const auto& e : fs::directory_iterator(fs::path(BRICKFALL_SOURCE_DIR) / "resources" / "Table")) {
        if (e.is_regular_file() && e.path().extension() == ".json")
            fs::copy_file(e.path(), res / "Table" / e.path().filename());
    }
    std::ofstream(res / "Table" / "Output" / "level_0005.json")
        << R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":77,"c":0},{"x":4294967299,"y":4,"hp":1,"t":0,"c":0}]})";

    const GameRun play = RunGame("--headless --level 5 --autoplay --res-dir " + res.string());
    ASSERT_FALSE(play.lines.empty());
    EXPECT_EQ(CountLines(play.lines, "br[0]: unknown brick kind t=77"), 1);
    EXPECT_EQ(CountLines(play.lines, "br[1]: x=4294967299 is not an integer 0 to 10"), 1);
    EXPECT_NE(play.lines.back().find("level 5 could not be played: Table/Output/level_0005"), std::string::npos)
        << play.lines.back();

    const GameRun check = RunGame("--check-content --res-dir " + res.string(), " 2>&1 >/dev/null");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(CountLines(check.lines, "br[0]: unknown brick kind t=77"), 1);
    fs::remove_all(res);
}

// A save that cannot happen at exit used to end the run with 0 as if all were kept.
TEST(HeadlessOutput, AProgressThatCannotBeSavedFailsTheRunAndSaysSo) {
    const fs::path blocker = fs::path(BRICKFALL_BINARY_DIR) / "headless-unsaved-test";
    fs::remove_all(blocker);
    std::ofstream(blocker) << "a file where the preferences folder should be";
    const GameRun play = RunGame("--headless --level 1 --autoplay --res-dir " + std::string(BRICKFALL_SOURCE_DIR) +
                                 "/resources --prefs-dir " + (blocker / "prefs").string());
    EXPECT_EQ(play.exitCode, 1);
    ASSERT_FALSE(play.lines.empty());
    EXPECT_EQ(CountLines(play.lines, "\"result\":"), 1) << "the game itself was played";
    EXPECT_EQ(CountLines(play.lines, "brickfall: the progress could not be saved"), 1);
    fs::remove_all(blocker);
}
