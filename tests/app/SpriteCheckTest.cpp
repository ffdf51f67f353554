#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/SpriteCheck.h"
#include "game/board/SpriteManager.h"

namespace fs = std::filesystem;
using brickfall::SpritePaths;

namespace {

bool Listed(const std::string& path) {
    const auto& all = SpritePaths();
    return std::find(all.begin(), all.end(), path) != all.end();
}

// Brick faces are made from templates rather than drawn one by one.
bool FromTemplate(const std::string& path) {
    static const std::regex made(R"(block/(Cool|Pastel|Passion)/brick_[1-9]_[1-5])");
    return std::regex_match(path, made);
}

std::string ReadSpriteText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

const std::string kPngHead("\x89PNG\r\n\x1a\n", 8);

}  // namespace

TEST(SpriteCheck, ListsEveryFamilyTheGameLooksUp) {
    const auto& all = SpritePaths();
    const std::set<std::string> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size()) << "a sprite is listed twice";
    for (const char* p : {"block/Cool/brick_1_1", "block/Pastel/brick_5_3", "block/Passion/brick_9_5",
                          "block/Unbreakable", "block/SkillEffect01", "block/SkillEffect05", "eventbrick/event_01",
                          "eventbrick/event_10", "buffbrick/buff_01", "buffbrick/buff_14", "item/item_icon_01",
                          "item/item_icon_04", "Gemstones/Gemstone1", "balls/ball_0", "balls/ball_39"}) {
        EXPECT_TRUE(Listed(p)) << p;
    }
    EXPECT_FALSE(Listed("eventbrick/event_07"));   // gifts carry no mark
    EXPECT_FALSE(Listed("block/Cool/brick_1_6"));  // open-and-close uses the square face
    EXPECT_EQ(std::count_if(all.begin(), all.end(), FromTemplate), 3 * 9 * 5);
}

// The board's own lookups are the source of truth: a piece whose art the check does not know
// about is drawn invisible while the check says ok.
TEST(SpriteCheck, ChecksEveryPathTheBoardCanAskFor) {
    for (const std::string& p : SpriteManager::AllPaths()) EXPECT_TRUE(Listed(p)) << p;
}

TEST(SpriteCheck, EveryListedSpriteHasASourceAndEverySourceIsListed) {
    const fs::path assets = fs::path(BRICKFALL_SOURCE_DIR) / "assets";
    for (const std::string& p : SpritePaths()) {
        if (FromTemplate(p)) continue;
        EXPECT_TRUE(fs::exists(assets / (p + ".svg"))) << p;
    }
    for (const auto& e : fs::recursive_directory_iterator(assets)) {
        if (e.path().extension() != ".svg") continue;
        const std::string rel = fs::relative(e.path(), assets).replace_extension().generic_string();
        EXPECT_TRUE(Listed(rel)) << "assets/" << rel << ".svg is not in the sprite list";
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(fs::exists(assets / "templates" / ("brick_" + std::to_string(k) + ".svg.in")));
}

TEST(SpriteCheck, TheSpriteDocumentNamesEveryDrawnSprite) {
    const std::string doc = ReadSpriteText(fs::path(BRICKFALL_SOURCE_DIR) / "docs" / "sprites.md");
    std::set<std::string> named;
    const std::regex tick("`([A-Za-z]+/[A-Za-z0-9_/]+)`");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), tick); it != std::sregex_iterator(); ++it) {
        named.insert((*it)[1]);
    }
    for (const std::string& p : SpritePaths()) {
        if (!FromTemplate(p)) EXPECT_TRUE(named.count(p)) << p << " is missing from docs/sprites.md";
    }
    for (const std::string& p : named) {
        if (p.rfind("assets/", 0) == 0 || p.rfind("cmake/", 0) == 0 || p.rfind("resources/", 0) == 0) continue;
        EXPECT_TRUE(Listed(p)) << "docs/sprites.md names " << p << ", which is not in the sprite list";
    }
}

TEST(SpriteCheck, ReportsMissingAndDamagedSpritesByName) {
    const fs::path res = fs::temp_directory_path() / ("brickfall-sprites-" + std::to_string(::getpid()));
    fs::remove_all(res);
    for (const std::string& p : SpritePaths()) WriteBytes(res / "Sprites" / (p + ".png"), kPngHead + "data");
    fs::remove(res / "Sprites" / "block" / "Passion" / "brick_9_5.png");
    WriteBytes(res / "Sprites" / "guide" / "dot.png", "<svg/>");

    brickfall::ContentReport report;
    brickfall::CheckSprites(res.string(), report);
    EXPECT_EQ(report.counts["sprites"], static_cast<long>(SpritePaths().size()) - 2);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[0].find("Sprites/block/Passion/brick_9_5.png"), std::string::npos);
    EXPECT_NE(report.problems[1].find("Sprites/guide/dot.png"), std::string::npos);
    EXPECT_NE(report.problems[1].find("not a PNG"), std::string::npos);

    brickfall::ContentReport none;
    brickfall::CheckSprites((res / "nowhere").string(), none);
    ASSERT_EQ(none.problems.size(), 1u);
    EXPECT_EQ(none.counts["sprites"], 0);
    fs::remove_all(res);
}

TEST(SpriteCheck, TheBuiltResourcesHoldEverySprite) {
    const fs::path sprites = fs::path(BRICKFALL_TEST_RES_DIR) / "Sprites";
    if (!fs::is_directory(sprites)) GTEST_SKIP() << "sprites not built in " << sprites;
    brickfall::ContentReport report;
    brickfall::CheckSprites(BRICKFALL_TEST_RES_DIR, report);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.counts["sprites"], static_cast<long>(SpritePaths().size()));
}
