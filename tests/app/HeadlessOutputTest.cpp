// What a player or a script sees on the terminal when a level file is bad: each problem once, and
// a last line that names the file (it used to print every problem twice and name only the level).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout and stderr, without the development log's INFO lines
};

GameRun RunGame(const std::string& args, const char* redirect = " 2>&1") {
    GameRun run;
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " BRICKFALL_BINARY_DIR "/brickfall " + args + redirect;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string all;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) all.append(buf, n);
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("INFO:", 0) != 0) run.lines.push_back(line);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace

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
    EXPECT_EQ(Count(play.lines, "br[0]: unknown brick kind t=77"), 1);
    EXPECT_EQ(Count(play.lines, "br[1]: x=4294967299 is not an integer 0 to 10"), 1);
    EXPECT_NE(play.lines.back().find("level 5 could not be played: Table/Output/level_0005"), std::string::npos)
        << play.lines.back();

    const GameRun check = RunGame("--check-content --res-dir " + res.string(), " 2>&1 >/dev/null");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(Count(check.lines, "br[0]: unknown brick kind t=77"), 1);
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
    EXPECT_EQ(Count(play.lines, "\"result\":"), 1) << "the game itself was played";
    EXPECT_EQ(Count(play.lines, "brickfall: the progress could not be saved"), 1);
    fs::remove_all(blocker);
}
