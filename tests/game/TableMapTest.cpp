// Reading level maps: every kind of invalid entry refuses that level with one line naming the
// file and the entry; other levels and the shipped content are unaffected.

#include "GameplayFixture.h"
#include "data/ContentReport.h"
#include "game/content/GameplayContentCheck.h"

class TableMapTest : public GameplayFixture {};

TEST_F(TableMapTest, ValidMapReadsEveryField) {
    auto map = Table::Map::ParseTableMap(
        R"({"l":3,"h":20,"br":[{"x":1,"y":4,"hp":7,"w":2,"h":2,"t":0,"c":3,"r":0,"e":0}],"bu":[{"x":5,"y":6,"buff":8}]})",
        "level_test", nullptr);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->h, 20);
    ASSERT_EQ(map->br.size(), 1u);
    EXPECT_EQ(map->br[0].w, 2);
    EXPECT_EQ(map->br[0].c, 3);
    ASSERT_EQ(map->bu.size(), 1u);
    EXPECT_EQ(map->bu[0].buff, 8);
}

TEST_F(TableMapTest, InvalidEntriesRefuseTheMapWithOneLineNamingFileAndEntry) {
    struct Case {
        const char* what;
        const char* json;
        const char* expected;  // part of the one problem line
    };
    const Case cases[] = {
        {"not JSON", "{\"h\":13, br:[", "level_x: not JSON"},
        {"no height", R"({"br":[]})", "level_x: needs an object"},
        {"unknown kind", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":9,"c":0}]})", "level_x br[0]: unknown brick kind"},
        {"unknown colour", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":42}]})", "level_x br[0]: unknown colour"},
        {"column outside", R"({"h":13,"br":[{"x":11,"y":4,"hp":1,"t":0,"c":0}]})", "br[0]: cells outside the columns"},
        {"wide brick outside", R"({"h":13,"br":[{"x":9,"y":4,"hp":1,"w":3,"h":1,"t":0,"c":0}]})",
         "br[0]: cells outside the columns"},
        {"above the height", R"({"h":13,"br":[{"x":1,"y":13,"hp":1,"t":0,"c":0}]})",
         "br[0]: cells outside the map height"},
        {"overlap", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"w":2,"h":2,"t":0,"c":0},{"x":2,"y":5,"hp":1,"t":0,"c":0}]})",
         "level_x br[1]: overlaps br[0] at (2, 5)"},
        {"rotation without outline", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":3,"c":0,"r":2}]})",
         "br[0]: no outline for kind 3 rotation 2"},
        {"buff on a brick", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":0}],"bu":[{"x":1,"y":4,"buff":0}]})",
         "level_x bu[0]: stands on br[0] at (1, 4); a cell holds a brick or a buff, not both"},
        {"unknown buff", R"({"h":13,"bu":[{"x":1,"y":4,"buff":14}]})", "level_x bu[0]: unknown buff kind"},
        {"wrong type", R"({"h":13,"br":[{"x":"1","y":4,"hp":1,"t":0,"c":0}]})", "level_x br[0]: needs integers"},
        {"large triangle", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"w":2,"t":1,"c":0}]})", "only square bricks"},
        {"no hit points", R"({"h":13,"br":[{"x":1,"y":4,"hp":0,"t":0,"c":0}]})", "hit points must be at least 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        auto map = Table::Map::ParseTableMap(c.json, "level_x", &problems);
        EXPECT_FALSE(map.has_value()) << c.what;
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST_F(TableMapTest, MissingOrInvalidLevelIsRefusedOthersStillLoad) {
    WriteLevel(1, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":0}]})");
    WriteLevel(2, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":77,"c":0}]})");
    EXPECT_TRUE(Table::Map::GetTableMap(1).has_value());
    EXPECT_FALSE(Table::Map::GetTableMap(2).has_value());
    EXPECT_FALSE(Table::Map::GetTableMap(3).has_value());
    EXPECT_EQ(Table::Map::ResourceName(7), "Table/Output/level_0007");

    Data::Play().level = 2;
    EXPECT_FALSE(Controller::Ingame::InitData());
    EXPECT_FALSE(Data::Play().isMapValid);
    EXPECT_TRUE(Data::Play().board.m_listMissionBrick.empty());
    Data::Play().level = 1;
    EXPECT_TRUE(Controller::Ingame::InitData());
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);
}

TEST_F(TableMapTest, ShippedContentHasNoProblems) {
    brickfall::ContentReport report;
    CheckGameplayContent(std::string(BRICKFALL_SOURCE_DIR) + "/resources", report);
    for (const auto& p : report.problems) ADD_FAILURE() << p;
    EXPECT_EQ(report.counts["brick_kinds"], 7);
    EXPECT_EQ(report.counts["level_maps"], 30);
    EXPECT_EQ(report.counts["level_maps_not_written"], ConstData::levelCount - 30);
}

TEST_F(TableMapTest, ContentCheckNamesBrokenTablesAndMaps) {
    namespace fs = std::filesystem;
    // A copy of the catalogue with the diamond's outline gone, a label outside its triangle,
    // one broken map, and level 4 missing.
    std::ofstream(m_dir / "Table" / "brickShape.json")
        << R"([{"type":0,"rotation":0,"x":-0.315,"y":-0.315},{"type":0,"rotation":0,"x":0.315,"y":-0.315},)"
           R"({"type":0,"rotation":0,"x":0.315,"y":0.315},{"type":0,"rotation":0,"x":-0.315,"y":0.315}])";
    for (int level = 1; level <= 30; ++level) {
        if (level != 4) WriteLevel(level, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":0}]})");
    }
    WriteLevel(9, "nope");
    brickfall::ContentReport report;
    CheckGameplayContent(m_dir.string(), report);
    auto has = [&](const std::string& part) {
        for (const auto& p : report.problems) {
            if (p.find(part) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("Table/brickShape type 3 rotation 0: no outline"));
    EXPECT_TRUE(has("Table/brickShape type 1 rotation 2: no outline"));
    EXPECT_TRUE(has("Table/Output/level_0004: missing"));
    EXPECT_TRUE(has("Table/Output/level_0009: not JSON"));
    EXPECT_FALSE(has("level_0031"));
    // The catalogue of a running game is left as it was.
    EXPECT_NE(Data::Brick::GetBrickShapeData(3, 0), nullptr);
    EXPECT_FALSE(Data::Brick::GetBrickShapeData(3, 0)->arrayPoints.empty());
}

TEST_F(TableMapTest, CatalogueLookupsByCodeNotIndex) {
    const BrickColorData* c = Data::Brick::GetBrickColorData(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->color, 0);
    EXPECT_EQ(Data::Brick::GetBrickColorData(9), nullptr);
    EXPECT_EQ(Data::Brick::GetBrickShapeData(4, 0), nullptr);  // round bricks have no outline
    ASSERT_NE(Data::Brick::GetBrickShapeData(1, 3), nullptr);
    EXPECT_EQ(Data::Brick::GetBrickShapeData(1, 3)->arrayPoints.size(), 3u);
    std::vector<std::string> problems;
    EXPECT_FALSE(Data::Brick::Build("{}", "[]", "[]", "[]", &problems));
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "Table/brick: not a JSON array of rows");
}
