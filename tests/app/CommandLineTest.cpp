#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Main.h"

namespace {

using brickfall::ParseCommandLine;
using Args = std::vector<std::string>;

TEST(CommandLine, EveryDocumentedFormReadsItsValues) {
    const auto play = ParseCommandLine(
        {"--headless", "--level", "17", "--autoplay", "--seed", "18446744073709551615", "--max-shots", "40"});
    ASSERT_EQ(play.error, "");
    EXPECT_TRUE(play.options.headless);
    EXPECT_TRUE(play.options.autoplay);
    EXPECT_EQ(play.options.level, 17);
    EXPECT_EQ(play.options.seed, 18446744073709551615ull);
    EXPECT_EQ(play.options.maxShots, 40);

    const auto shot = ParseCommandLine({"--screenshot", "a b.png", "--scene", "game", "--size", "1080x2400", "--level",
                                        "1000", "--res-dir", "/r", "--prefs-dir", "/p"});
    ASSERT_EQ(shot.error, "");
    EXPECT_EQ(shot.options.screenshot, "a b.png");
    EXPECT_EQ(shot.options.scene, "game");
    EXPECT_EQ(shot.options.width, 1080);
    EXPECT_EQ(shot.options.height, 2400);
    EXPECT_EQ(shot.options.level, 1000);
    EXPECT_EQ(shot.options.resDir, "/r");
    EXPECT_EQ(shot.options.prefsDir, "/p");

    const auto tour = ParseCommandLine({"--tour", "shots", "--size", "1536x2048", "--lang", "AR"});
    ASSERT_EQ(tour.error, "");
    EXPECT_EQ(tour.options.tourDir, "shots");
    EXPECT_EQ(tour.options.width, 1536);
    EXPECT_EQ(tour.options.lang, "AR");
    EXPECT_FALSE(tour.options.safeArea);

    const auto notch = ParseCommandLine({"--tour", "shots", "--size", "1080x2400", "--safe-area", "100,48,0,12"});
    ASSERT_EQ(notch.error, "");
    ASSERT_TRUE(notch.options.safeArea);
    EXPECT_EQ(*notch.options.safeArea, (std::array<int, 4>{100, 48, 0, 12}));

    const auto verify =
        ParseCommandLine({"--verify-levels", "31-1000", "--seeds", "5", "--player", "casual", "--jobs", "8"});
    ASSERT_EQ(verify.error, "");
    EXPECT_TRUE(verify.options.verifyLevels);
    EXPECT_EQ(verify.options.verifyFrom, 31);
    EXPECT_EQ(verify.options.verifyTo, 1000);
    EXPECT_EQ(verify.options.seeds, 5);
    EXPECT_EQ(verify.options.player, "casual");
    EXPECT_EQ(verify.options.jobs, 8);
    EXPECT_EQ(ParseCommandLine({"--verify-levels", "7-7"}).options.verifyTo, 7) << "one level is a range too";
    const auto people = ParseCommandLine({"--verify-levels", "1-9", "--player", "new,median,strong,random"});
    ASSERT_EQ(people.error, "");
    EXPECT_EQ(brickfall::SplitPlayers(people.options.player),
              (std::vector<std::string>{"new", "median", "strong", "random"}));

    const auto edit =
        ParseCommandLine({"--edit", "29", "--edit-file", "/tmp/my level.json", "--color-safe", "--large-numbers"});
    ASSERT_EQ(edit.error, "");
    EXPECT_EQ(edit.options.edit, 29);
    EXPECT_EQ(edit.options.editFile, "/tmp/my level.json");
    EXPECT_TRUE(edit.options.colorSafe);
    EXPECT_TRUE(edit.options.largeNumbers);

    // A person's play is recorded in the window, from a seed of their choice; a replay plays there too.
    const auto record = ParseCommandLine({"--level", "3", "--record", "mine.json", "--seed", "7"});
    ASSERT_EQ(record.error, "");
    EXPECT_FALSE(record.options.headless);
    EXPECT_EQ(record.options.record, "mine.json");
    EXPECT_EQ(record.options.seed, 7u);
    const auto watch = ParseCommandLine({"--replay", "mine.json"});
    ASSERT_EQ(watch.error, "");
    EXPECT_EQ(watch.options.replay, "mine.json");

    const auto bare = ParseCommandLine({});
    EXPECT_EQ(bare.error, "");
    EXPECT_FALSE(bare.options.level.has_value()) << "the window then opens where the player left off";
}

TEST(CommandLine, AnythingMalformedIsOneLineNamingTheProblem) {
    struct Case {
        Args args;
        const char* says;
    };
    const Case cases[] = {
        {{"--levle", "3"}, "unknown argument '--levle'"},
        {{"--level"}, "--level needs a level number"},
        {{"--level", "0"}, "from 1 to 1000, not '0'"},
        {{"--level", "1001"}, "not '1001'"},
        {{"--level", "7x"}, "not '7x'"},
        {{"--level", "-3"}, "not '-3'"},
        {{"--headless", "--level", "2", "--autoplay", "--seed", "-1"}, "--seed must be a non-negative number"},
        {{"--headless", "--level", "2", "--autoplay", "--max-shots", "0"}, "--max-shots must be a positive number"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "x.png", "--scene", "shop"}, "--scene must be lobby or game, not 'shop'"},
        {{"--screenshot", "x.png", "--size", "720"}, "--size must be WxH"},
        {{"--screenshot", "x.png", "--size", "0x10"}, "--size must be WxH"},
        {{"--screenshot", "x.png", "--size", "9000x10"}, "--size must be WxH"},
        {{"--prefs-dir", ""}, "--prefs-dir needs a folder"},
        {{"--res-dir"}, "--res-dir needs a folder"},
        {{"--level", "3", "--autoplay"}, "--autoplay runs only with --headless"},
        {{"--headless", "--autoplay"}, "--autoplay needs --level N"},
        {{"--scene", "game"}, "--scene is only for --screenshot"},
        {{"--size", "10x10"}, "--size is only for --screenshot"},
        {{"--tour"}, "--tour needs a folder"},
        {{"--tour", "out", "--lang", "XX"}, "--lang must be one of the translation table's languages"},
        {{"--tour", "out", "--lang", "en"}, "not 'en'"},
        {{"--lang", "KO"}, "--lang is only for --tour"},
        {{"--headless", "--level", "3", "--seed", "4"}, "only for --autoplay"},
        {{"--headless", "--level", "3", "--record", "a.json"}, "--record with --headless needs --autoplay"},
        {{"--replay", "a.json", "--record", "b.json"}, "--record and --replay do not go together"},
        {{"--replay", "a.json", "--level", "3"}, "--replay takes its level from the file"},
        {{"--replay", "a.json", "--seed", "3"}, "--replay takes its seed from the file"},
        {{"--level", "3", "--max-shots", "9"}, "--max-shots is only for --autoplay"},
        {{"--verify-levels", "40"}, "a range A-B of levels from 1 to 1000, not '40'"},
        {{"--verify-levels", "0-10"}, "not '0-10'"},
        {{"--verify-levels", "20-10"}, "not '20-10'"},
        {{"--verify-levels", "1-1001"}, "not '1-1001'"},
        {{"--verify-levels", "1-x"}, "not '1-x'"},
        {{"--verify-levels", "1-10", "--seeds", "0"}, "--seeds must be a number from 1 to 1000"},
        {{"--verify-levels", "1-10", "--player", "bot"},
         "--player takes new, median, strong, random, expert or casual"},
        {{"--verify-levels", "1-10", "--player", "median,bot"}, "comma-separated; not 'bot'"},
        {{"--verify-levels", "1-10", "--player", "median,"}, "comma-separated; not ''"},
        {{"--verify-levels", "1-10", "--jobs", "0"}, "--jobs must be a number from 1 to 256"},
        {{"--seeds", "5"}, "only for --verify-levels"},
        {{"--jobs", "2"}, "only for --verify-levels"},
        {{"--edit", "0"}, "--edit must be a number from 1 to 1000, not '0'"},
        {{"--edit"}, "--edit needs a level number"},
        {{"--edit-file", "x.json"}, "--edit-file is only for --edit"},
        {{"--edit", "3", "--level", "4"}, "--edit opens its own window and level"},
        {{"--tour", "o", "--safe-area", "100,48,0"},
         "--safe-area must be T,B,L,R in pixels from 0 to 4096, not '100,48,0'"},
        {{"--tour", "o", "--safe-area", "100,48,0,0,5"}, "not '100,48,0,0,5'"},
        {{"--tour", "o", "--safe-area", "-1,0,0,0"}, "not '-1,0,0,0'"},
        {{"--tour", "o", "--safe-area", "a,0,0,0"}, "not 'a,0,0,0'"},
        {{"--safe-area"}, "--safe-area needs T,B,L,R"},
        {{"--headless", "--safe-area", "1,1,1,1"}, "--safe-area is for a window"},
    };
    for (const Case& c : cases) {
        const auto r = ParseCommandLine(c.args);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << "got '" << r.error << "' for " << c.args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, ABadLineExitsTwoAndVersionExitsZero) {
    char prog[] = "brickfall";
    char bad[] = "--bogus";
    char version[] = "--version";
    char* badArgv[] = {prog, bad, nullptr};
    char* versionArgv[] = {prog, version, nullptr};
    EXPECT_EQ(brickfall::Main(2, badArgv), 2);
    EXPECT_EQ(brickfall::Main(2, versionArgv), 0);
}

}  // namespace
