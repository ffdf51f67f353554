// Level verification: which boards can stall, which levels miss their goals, and the shipped
// maps of all 1000 levels read, valid and free of stalls.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../game/GameplayFixture.h"
#include "app/StallCheck.h"
#include "app/VerifyLevels.h"

using brickfall::VerifyFailures;
using brickfall::VerifyRun;

class LevelVerificationTest : public GameplayFixture {
protected:
    // A brick of one hit point at (x, y).
    static TableGameBrick Brick(int x, int y, int t = 0, int e = -1, int w = 1, int h = 1) {
        return B(x, y, 1, t, e, w, h);
    }
    static VerifyRun Run(int level, const char* result, int shots) {
        VerifyRun r;
        r.level = level;
        r.result = result;
        r.shots = shots;
        return r;
    }
};

TEST_F(LevelVerificationTest, BricksThatComeToRestOnOnesThatNeverMoveAreFound) {
    constexpr int kUnbreakable = 6, kFix = 8;
    struct Case {
        const char* what;
        std::vector<TableGameBrick> bricks;
        std::vector<int> stranded;  // entries named, in order
    };
    const Case cases[] = {
        {"a brick above an unbreakable one", {Brick(0, 6, kUnbreakable), Brick(0, 11, 4)}, {1}},
        {"a brick above a fixed one", {Brick(2, 8, 0, kFix), Brick(2, 11)}, {1}},
        {"a brick below a wall falls freely", {Brick(0, 9, kUnbreakable), Brick(0, 5)}, {}},
        {"a brick beside a wall falls freely", {Brick(0, 6, kUnbreakable), Brick(1, 11)}, {}},
        {"a large brick over a wall in one of its columns", {Brick(3, 6, kUnbreakable), Brick(2, 9, 0, -1, 2, 2)}, {1}},
        {"a brick held up by a stranded large brick",
         {Brick(3, 6, kUnbreakable), Brick(3, 9, 0, -1, 2, 1), Brick(4, 12)},
         {1, 2}},
        {"a fixed brick alone is a target, not a stall", {Brick(5, 7, 0, kFix)}, {}},
    };
    for (const Case& c : cases) {
        const auto found = FindStallingBricks(Map(c.bricks), "level_x");
        ASSERT_EQ(found.size(), c.stranded.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NE(found[i].find("level_x br[" + std::to_string(c.stranded[i]) + "]"), std::string::npos)
                << c.what << ": " << found[i];
        }
    }
}

TEST_F(LevelVerificationTest, LevelsMissingTheirGoalsAreNamed) {
    struct Case {
        const char* what;
        std::vector<VerifyRun> runs;
        bool expert;
        std::vector<std::string> stalls;
        const char* expected;  // part of the first reason, or empty when the level passes
    };
    const Case cases[] = {
        {"four clears of five pass",
         {Run(40, "CLEAR", 9), Run(40, "CLEAR", 8), Run(40, "DIE", 12), Run(40, "CLEAR", 9), Run(40, "CLEAR", 10)},
         true,
         {},
         ""},
        {"three clears of five fail",
         {Run(40, "CLEAR", 9), Run(40, "DIE", 8), Run(40, "DIE", 12), Run(40, "CLEAR", 9), Run(40, "CLEAR", 10)},
         true,
         {},
         "the expert cleared 3 of 5 games, needs 4"},
        {"a game that never ends fails",
         {Run(40, "CLEAR", 9), Run(40, "CLEAR", 8), Run(40, "LIMIT", 200), Run(40, "CLEAR", 9), Run(40, "CLEAR", 10)},
         true,
         {},
         "still going after 200 shots"},
        {"a map that strands a brick fails even when won",
         {Run(16, "CLEAR", 9), Run(16, "CLEAR", 8), Run(16, "CLEAR", 7), Run(16, "CLEAR", 9), Run(16, "CLEAR", 10)},
         true,
         {"level_0016 br[18]: stranded"},
         "level_0016 br[18]"},
        {"a person's clear in three shots after level 10 fails",
         {Run(11, "CLEAR", 3), Run(11, "DIE", 8)},
         false,
         {},
         "cleared in 3 shots"},
        {"a person's clear in three shots while the levels still teach passes", {Run(10, "CLEAR", 3)}, false, {}, ""},
        {"the expert may clear a level in three shots",
         {Run(40, "CLEAR", 3), Run(40, "CLEAR", 3), Run(40, "CLEAR", 4), Run(40, "CLEAR", 3), Run(40, "CLEAR", 5)},
         true,
         {},
         ""},
        {"a player who loses every game only measures difficulty",
         {Run(500, "DIE", 8), Run(500, "DIE", 9)},
         false,
         {},
         ""},
        {"an unplayable level fails", {Run(41, "", 0)}, false, {}, "could not be played"},
    };
    for (const Case& c : cases) {
        const auto why = VerifyFailures(c.runs, {c.expert, 5, !c.expert}, c.stalls);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(why.empty()) << c.what << ": " << (why.empty() ? "" : why[0]);
        } else {
            ASSERT_FALSE(why.empty()) << c.what;
            EXPECT_NE(why[0].find(c.expected), std::string::npos) << c.what << ": " << why[0];
        }
    }
    EXPECT_TRUE(VerifyFailures({Run(24, "CLEAR", 3)}, {false, 5, false}, {}).empty())
        << "random angles may win a short level in three shots by luck";
}

TEST_F(LevelVerificationTest, CsvRowSummarisesTheClearsOfALevel) {
    std::vector<VerifyRun> runs = {Run(7, "CLEAR", 9), Run(7, "DIE", 30), Run(7, "CLEAR", 6), Run(7, "CLEAR", 12),
                                   Run(7, "CLEAR", 8)};
    runs[0].stars = 3;
    runs[2].stars = 2;
    runs[3].stars = 3;
    runs[4].stars = 2;
    runs[1].lowestRow = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i != 1) runs[i].lowestRow = 3;
    }
    // Shots of the four clears are 6, 8, 9, 12: median 8.5, worst 12, fewest 6; the lost game's 30
    // counts for none of them. Two of the clears earned three stars.
    EXPECT_EQ(brickfall::VerifyCsvRow(runs, "expert"), "7,expert,5,4,0.80,8.5,12,2.50,0,0.0,0.000,6,2");
    const std::string header = brickfall::VerifyCsvHeader();
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 12);
}

TEST_F(LevelVerificationTest, EveryShippedMapReadsValidAndCannotStall) {
    for (int level = 1; level <= ConstData::levelCount; ++level) {
        const std::string name = Table::Map::ResourceName(level);
        std::ifstream in(std::string(BRICKFALL_SOURCE_DIR) + "/resources/" + name + ".json");
        ASSERT_TRUE(in.good()) << name << " is missing";
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> problems;
        auto map = Table::Map::ParseTableMap(text.str(), name, &problems);
        ASSERT_TRUE(map.has_value()) << (problems.empty() ? name : problems[0]);
        EXPECT_EQ(map->l, level) << name;
        const auto stalls = FindStallingBricks(*map, name);
        EXPECT_TRUE(stalls.empty()) << stalls[0];
        int top = 0, breakable = 0;
        for (const auto& b : map->br) {
            EXPECT_GE(b.y, 2) << name << ": bricks start clear of the lowest rows";
            if (b.t == static_cast<int>(BRICK_SHAPE::unbreakable)) continue;
            ++breakable;
            top = std::max(top, b.y + b.h - 1);
        }
        EXPECT_GT(breakable, 0) << name;
        // The top row arrives after (top - 12) shots: no generated level is won in three.
        if (level > 30) EXPECT_GE(top, ConstData::mapY + 3) << name;
    }
}

TEST_F(LevelVerificationTest, ABetterPlayerMustClearMoreUnlessItClearsEverything) {
    auto games = [](int level, int clears, int played) {
        std::vector<VerifyRun> runs;
        for (int i = 0; i < played; ++i) runs.push_back(Run(level, i < clears ? "CLEAR" : "DIE", 10));
        return runs;
    };
    struct Case {
        const char* what;
        int betterClears, worseClears;
        bool fails;
    };
    const Case cases[] = {
        {"more clears pass", 7, 5, false},
        {"as many clears fail", 6, 6, true},
        {"fewer clears fail", 3, 6, true},
        {"clearing every game passes even when the worse does too", 10, 10, false},
        {"neither clearing anything fails", 0, 0, true},
    };
    for (const Case& c : cases) {
        const auto why =
            brickfall::VerifyRanking(games(60, c.betterClears, 10), "median", games(60, c.worseClears, 10), "random");
        EXPECT_EQ(!why.empty(), c.fails) << c.what;
        if (!why.empty()) EXPECT_NE(why[0].find("no more than random's"), std::string::npos) << why[0];
    }
    // Over a band both players may sit at the ceiling, where a few games apart tell nothing.
    const auto atCeiling =
        brickfall::VerifyRanking(games(5, 96, 100), "strong", games(5, 98, 100), "median", brickfall::kBandCeiling);
    EXPECT_TRUE(atCeiling.empty()) << atCeiling[0];
    EXPECT_FALSE(
        brickfall::VerifyRanking(games(5, 90, 100), "strong", games(5, 93, 100), "median", brickfall::kBandCeiling)
            .empty());
}

TEST_F(LevelVerificationTest, TheBandTableSetsThePlayersSideBySide) {
    brickfall::VerifyRunsByLevel runs;
    // Levels 5 and 40, player 0 clears both games of each, player 1 one of two on level 40 only.
    for (int level : {5, 40}) {
        runs[{level, 0}] = {Run(level, "CLEAR", 4), Run(level, "CLEAR", 6)};
    }
    runs[{40, 1}] = {Run(40, "CLEAR", 9), Run(40, "DIE", 20)};
    const std::string table = brickfall::VerifyBandTable(runs, {"median", "random"});
    std::istringstream lines(table);
    std::string head, first, second, extra;
    std::getline(lines, head);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(head.find("median"), std::string::npos);
    EXPECT_LT(head.find("median"), head.find("random"));
    EXPECT_EQ(first.rfind("1-30", 0), 0u) << first;
    EXPECT_NE(first.find("1.00    5"), std::string::npos) << "both games of level 5, median shots 5: " << first;
    EXPECT_NE(first.find(" -"), std::string::npos) << "random played no level of 1-30: " << first;
    EXPECT_EQ(second.rfind("31-100", 0), 0u) << second;
    EXPECT_NE(second.find("0.50    9"), std::string::npos) << second;
    EXPECT_FALSE(std::getline(lines, extra)) << "bands without a game are left out: " << extra;
}
