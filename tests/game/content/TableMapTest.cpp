// Reading level maps: every kind of invalid entry refuses that level with one line naming the
// file and the entry; other levels and the shipped content are unaffected.

#include "GameplayFixture.h"
#include "data/ContentReport.h"
#include "game/content/GameplayContentCheck.h"

class TableMapTest : public GameplayFixture {};

struct Case2 {
    const char* json;
    const char* expected;
};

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
        {"no height", R"({"br":[]})", "level_x: h is missing"},
        {"unknown kind", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":9,"c":0}]})", "level_x br[0]: unknown brick kind"},
        {"unknown colour", R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":42}]})", "level_x br[0]: unknown colour"},
        {"column outside", R"({"h":13,"br":[{"x":11,"y":4,"hp":1,"t":0,"c":0}]})",
         "br[0]: x=11 is not an integer 0 to 10"},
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
        {"wrong type", R"({"h":13,"br":[{"x":"1","y":4,"hp":1,"t":0,"c":0}]})",
         "level_x br[0]: x=\"1\" is not an integer"},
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

// Values a hand-edited or hostile file may hold: near 2^31 the sum x + w used to overflow and the
// map wrote outside the board; above 32 bits the value was cut (4294967299 -> 3) and accepted.
TEST_F(TableMapTest, HugeIntegersAreRefusedWithTheFieldAndItsRange) {
    const Case2 cases[] = {
        {R"({"h":13,"br":[{"x":2147483647,"y":4,"hp":1,"w":2147483647,"t":0,"c":0}]})",
         "level_x br[0]: x=2147483647 is not an integer 0 to 10"},
        {R"({"h":13,"br":[{"x":1,"y":2147483647,"hp":1,"h":2,"t":0,"c":0}]})", "level_x br[0]: y=2147483647 is not"},
        {R"({"h":13,"br":[{"x":4294967299,"y":4,"hp":1,"t":0,"c":0}]})", "level_x br[0]: x=4294967299 is not"},
        {R"({"h":4294967316,"br":[]})", "level_x: h=4294967316 is not an integer 1 to 2000"},
        {R"({"h":13,"br":[{"x":1,"y":4,"hp":18446744073709551615,"t":0,"c":0}]})", "hp=18446744073709551615"},
        {R"({"h":13,"br":[{"x":1,"y":4,"hp":100000,"t":0,"c":0}]})", "hp=100000 is not an integer 0 to 99999"},
        {R"({"h":13,"bu":[{"x":-2147483648,"y":4,"buff":0}]})", "level_x bu[0]: x=-2147483648 is not"},
        {R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":-9223372036854775808,"c":0}]})", "t=-9223372036854775808"},
    };
    for (const Case2& c : cases) {
        std::vector<std::string> problems;
        EXPECT_FALSE(Table::Map::ParseTableMap(c.json, "level_x", &problems).has_value()) << c.json;
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
    // A map built in code is checked in 64 bits as well.
    TableMap map;
    map.h = 13;
    map.br.push_back({2147483647, 4, 1, 2147483647, 1, 0, 0, 0, -1});
    std::vector<std::string> problems;
    Table::Map::CheckTableMap(map, "code", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("outside the columns"), std::string::npos);
}

TEST_F(TableMapTest, AFileReportsAtMostTwentyProblems) {
    std::string many = R"({"h":13,"br":[)";
    for (int i = 0; i < 60; ++i) many += std::string(i ? "," : "") + R"({"x":1,"y":4,"hp":1,"t":77,"c":0})";
    many += "]}";
    std::vector<std::string> problems;
    EXPECT_FALSE(Table::Map::ParseTableMap(many, "level_x", &problems).has_value());
    ASSERT_EQ(problems.size(), Table::Map::kMaxProblems + 1);
    EXPECT_NE(problems.back().find("level_x: more problems not listed"), std::string::npos);

    // More entries than the cells of the map can hold: one line, nothing read.
    std::string nulls = R"({"h":2,"br":[null)";
    for (int i = 0; i < 100000; ++i) nulls += ",null";
    nulls += "]}";
    problems.clear();
    EXPECT_FALSE(Table::Map::ParseTableMap(nulls, "level_x", &problems).has_value());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level_x: br has 100001 entries, at most 22"), std::string::npos) << problems[0];

    // Exactly twenty problems are all listed, with no note about more.
    std::string twenty = R"({"h":13,"br":[)";
    for (int i = 0; i < 20; ++i) twenty += std::string(i ? "," : "") + R"({"x":1,"y":4,"hp":1,"t":77,"c":0})";
    twenty += "]}";
    problems.clear();
    Table::Map::ParseTableMap(twenty, "level_x", &problems);
    EXPECT_EQ(problems.size(), 20u);
}

TEST_F(TableMapTest, MissingOrInvalidLevelIsRefusedOthersStillLoad) {
    WriteLevel(1, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":0,"c":0}]})");
    WriteLevel(2, R"({"h":13,"br":[{"x":1,"y":4,"hp":1,"t":77,"c":0}]})");
    EXPECT_TRUE(Table::Map::GetTableMap(1).has_value());
    EXPECT_FALSE(Table::Map::GetTableMap(2).has_value());
    EXPECT_FALSE(Table::Map::GetTableMap(3).has_value());
    EXPECT_EQ(Table::Map::ResourceName(7), "Table/Output/level_0007");

    Data::Play().level = 2;
    EXPECT_FALSE(Controller::Ingame::InitData(Data::Play()));
    EXPECT_FALSE(Data::Play().isMapValid);
    EXPECT_TRUE(Data::Play().board.m_listMissionBrick.empty());
    Data::Play().level = 1;
    EXPECT_TRUE(Controller::Ingame::InitData(Data::Play()));
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);
}

TEST_F(TableMapTest, ShippedContentHasNoProblems) {
    brickfall::ContentReport report;
    CheckGameplayContent(std::string(BRICKFALL_SOURCE_DIR) + "/resources", report);
    for (const auto& p : report.problems) ADD_FAILURE() << p;
    EXPECT_EQ(report.counts["brick_kinds"], 7);
    EXPECT_EQ(report.counts["level_maps"], ConstData::levelCount);
    EXPECT_EQ(report.counts["level_maps_not_written"], 0);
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
    EXPECT_TRUE(has("Table/Output/level_0031: missing"));  // every level needs its map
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

// A colour code of 4294967296 used to be taken as 0, and a point of 1e300 overflowed a float.
TEST_F(TableMapTest, CatalogueRowsWithOutOfRangeNumbersAreSkippedAndNamed) {
    const std::string brick =
        R"([{"index":0,"breachable":true,"movedown":true,"color_exchange":true,"rotation":false}])";
    const std::string colors = R"([{"index":0,"color":4294967296,"color_90":0,"color_80":0,"color_70":0,"color_60":0,)"
                               R"("color_50":0,"color_40":0,"color_30":0,"color_20":0,"color_10":0}])";
    const std::string shape = R"([{"type":0,"rotation":0,"x":1e300,"y":0}])";
    std::vector<std::string> problems;
    EXPECT_FALSE(Data::Brick::Build(brick, colors, shape, "[]", &problems));
    EXPECT_EQ(Data::Brick::GetBrickColorData(0), nullptr);
    ASSERT_GE(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Table/brickColor"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Table/brickShape"), std::string::npos) << problems[1];
    Data::Brick::Load();  // the packaged catalogue for the tests that follow
}
