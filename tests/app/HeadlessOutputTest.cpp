// What a player or a script sees on the terminal when a level file is bad: each problem once, and
// a last line that names the file (it used to print every problem twice and name only the level).

#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A FIFO in place of a level, a table or a replay used to hang the game and the content check for
// good; a table of a million rows was read whole. Each is refused in one line naming the file.
TEST(HeadlessOutput, FilesThatAreNotFilesOrTooLargeAreRefusedWithoutWaiting) {
    const fs::path res = fs::path(BRICKFALL_BINARY_DIR) / "headless-fifo-test";
    struct Case {
        const char* what;
        const char* file;  // under the resources folder, or the replay itself
        bool fifo;         // else a file over the cap
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"a level map that is a FIFO", "Table/Output/level_0005.json", true, "--headless --level 5 --autoplay",
         "level_0005.json: not read: it is not a regular file"},
        {"the ball table as a FIFO", "Table/ball.json", true, "--check-content",
         "ball.json: not read: it is not a regular file"},
        {"a ball table over the cap", "Table/ball.json", false, "--check-content",
         "ball.json: not read: it is over 4 MiB"},
        {"a replay that is a FIFO", "replay.json", true, "--headless --replay @",
         "cannot be read: it is not a regular file"},
        {"a replay that is a folder", "Table", false, "--headless --replay @", "cannot be read: it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(res);
        fs::copy(fs::path(BRICKFALL_SOURCE_DIR) / "resources", res, fs::copy_options::recursive);
        const fs::path at = res / c.file;
        if (c.fifo) {
            fs::remove(at);
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        } else if (!fs::is_directory(at)) {
            std::ofstream(at) << "[" << std::string(5u << 20, ' ') << "]";
        }
        std::string args = c.args;
        if (const auto mark = args.find('@'); mark != std::string::npos) args.replace(mark, 1, at.string());
        const GameRun run = RunGame(args + " --res-dir " + res.string());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, 124) << "it waited on the file";
        EXPECT_GE(CountLines(run.lines, c.says), 1) << (run.lines.empty() ? "" : run.lines.back());
    }
    fs::remove_all(res);
}

// A picture that cannot be written whole used to leave a cut-off PNG and exit 0.
TEST(HeadlessOutput, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const GameRun shot = RunGame("--screenshot /dev/full --res-dir " BRICKFALL_SOURCE_DIR "/resources");
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_EQ(CountLines(shot.lines, "brickfall: could not write /dev/full"), 1);
}
