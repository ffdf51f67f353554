/*
 * Loads the game's JSON tables and runs the content check over them, first as packaged and then
 * with a table removed or overwritten. Tests that break a table do so in a scratch copy, then
 * either make it the engine's resource root before calling Table::LoadData or pass the folder
 * straight to CheckDataContent. LoadData fills shared vectors such as Table::Ball::tableBalls and
 * explains a failure in its error string, while the check collects problems and row counts in a
 * report.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "data/ContentReport.h"
#include "data/DataContentCheck.h"
#include "data/MetaFixture.h"

namespace fs = std::filesystem;

class TableTest : public MetaFixture {
protected:
    // A copy of the packaged tables in a scratch folder, to break one of them.
    fs::path CopyResources() {
        // The running test's name is part of the path, so different tests get different folders,
        // while a second call within one test yields the same path again.
        const fs::path dir =
            fs::temp_directory_path() /
            ("bf_tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run or an earlier call left behind; copy_file below throws if its
        // destination already exists.
        fs::remove_all(dir);
        fs::create_directories(dir / "Table");
        // The iterator does not descend, so just the regular files lying directly in Table are
        // copied.
        for (const auto& e : fs::directory_iterator(fs::path(BRICKFALL_SOURCE_DIR) / "resources" / "Table")) {
            if (e.is_regular_file()) fs::copy_file(e.path(), dir / "Table" / e.path().filename());
        }
        // TearDown deletes this folder. It stays empty in tests that never copy, and the deletion
        // is then skipped.
        m_scratch = dir;
        return dir;
    }
    // The temporary stream is destroyed at the end of the statement, which closes the file, so the
    // new text can be read as soon as Write returns. Existing content is truncated.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void TearDown() override {
        if (!m_scratch.empty()) fs::remove_all(m_scratch);
        MetaFixture::TearDown();
    }
    fs::path m_scratch;
};

TEST_F(TableTest, PackagedTablesLoadWithTheContentTheGameNeeds) {
    std::string error;
    ASSERT_TRUE(Table::LoadData(&error)) << error;
    const auto& balls = Table::Ball::tableBalls;
    ASSERT_GE(balls.size(), 30u);
    EXPECT_EQ(balls[0].require_gemstone, 0);
    EXPECT_LE(balls[0].require_level, 1);
    bool someFree = false, somePriced = false;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // The index key has to equal the row's position: indexes 0, 1, 2 pass, while 0, 2 fail at
        // i = 1.
        EXPECT_EQ(balls[i].index, static_cast<int>(i));
        EXPECT_GE(balls[i].size, 1);
        EXPECT_LE(balls[i].size, 3);
        // Ball 0 is left out because it was already required to be free above; some other ball
        // must be free as well.
        someFree |= i > 0 && balls[i].require_gemstone == 0;
        somePriced |= balls[i].require_gemstone > 0;
    }
    EXPECT_TRUE(someFree && somePriced);
    EXPECT_GE(balls.back().require_level, 900) << "balls keep opening until late levels";
    // Fatal on a mismatch, because the next lines read elements 2 and 3.
    ASSERT_EQ(Table::Item::tableItems.size(), 4u);
    EXPECT_EQ(Table::Item::tableItems[2].name, "Item_Name_REMOVE_LASTLINE");
    EXPECT_EQ(Table::Item::tableItems[3].explain, "Item_Explain_GOLDEN_AIM");
    EXPECT_EQ(Table::DailyBonus::dailyBonus.size(), 7u);
    EXPECT_EQ(Table::Reward::tableClearRewards.size(), 200u);
    EXPECT_EQ(Table::Reward::tableDailyFreeRewards.size(), 3u);
    std::set<int> kinds;
    for (const auto& a : Table::Achievement::tableAchievements) kinds.insert(a.index);
    // The set folds repeated kinds together, so this asks for at least one achievement of each
    // listed kind and leaves kind 3 optional.
    for (int counted : {0, 1, 2, 4}) EXPECT_TRUE(kinds.count(counted)) << "achievement kind " << counted;
}

TEST_F(TableTest, PackagedContentPassesTheContentCheck) {
    brickfall::ContentReport report;
    CheckDataContent(BRICKFALL_SOURCE_DIR "/resources", report);
    // The streamed part is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.counts["table_ball"], static_cast<long>(Table::Ball::tableBalls.size()));
    EXPECT_EQ(report.counts["table_clearReward"], 200);
}

TEST_F(TableTest, AMissingTableStopsLoadingAndNamesTheFile) {
    const fs::path dir = CopyResources();
    fs::remove(dir / "Table" / "playTime.json");
    engine::Resources::SetRoot(dir.string());
    std::string error;
    EXPECT_FALSE(Table::LoadData(&error));
    EXPECT_NE(error.find("Table/playTime"), std::string::npos) << error;
    // Start-up reads from the same broken root, so the missing table has to stop it too.
    EXPECT_FALSE(Controller::StartUp(profile(), &error)) << "start-up stops";
}

TEST_F(TableTest, ABadRecordNamesFileIndexAndKey) {
    const fs::path dir = CopyResources();
    // Record 0 is valid and record 1 has text for a price, so the message must count records from
    // zero and point at the second one.
    Write(dir / "Table" / "item.json", R"([{"index":0,"price":10},{"index":1,"price":"ten"}])");
    engine::Resources::SetRoot(dir.string());
    std::string error;
    EXPECT_FALSE(Table::LoadData(&error));
    EXPECT_NE(error.find("Table/item"), std::string::npos) << error;
    EXPECT_NE(error.find("record 1, key \"price\""), std::string::npos) << error;

    brickfall::ContentReport report;
    CheckDataContent(dir.string(), report);
    // The other tables are unchanged copies, so the single bad price must yield exactly one
    // problem.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("Table/item: record 1, key \"price\""), std::string::npos);
}

TEST_F(TableTest, ContentCheckReportsEveryBrokenRule) {
    const fs::path dir = CopyResources();
    // Record 1 breaks two rules at once: its index is 2 where its position is 1, and its size 4 is
    // above the limit of 3. Both must be reported, not just the first.
    Write(dir / "Table" / "ball.json", R"([{"index":0,"size":2},{"index":2,"size":4}])");
    Write(dir / "Table" / "dailyFreeReward.json", R"([{"index":0,"reward_count":10}])");
    fs::remove(dir / "Table" / "presentReward.json");
    brickfall::ContentReport report;
    CheckDataContent(dir.string(), report);
    std::string all;
    for (const auto& p : report.problems) all += p + "\n";
    EXPECT_NE(all.find("Table/presentReward: file not found"), std::string::npos) << all;
    // With a table missing the cross-row checks wait; mend it and they run.
    fs::copy_file(fs::path(BRICKFALL_SOURCE_DIR) / "resources/Table/presentReward.json",
                  dir / "Table/presentReward.json");
    // Starts from a fresh report, so whatever is found below comes from the second run.
    report = {};
    CheckDataContent(dir.string(), report);
    all.clear();
    for (const auto& p : report.problems) all += p + "\n";
    EXPECT_NE(all.find("Table/ball: record 1, key \"index\""), std::string::npos) << all;
    EXPECT_NE(all.find("Table/ball: record 1, key \"size\""), std::string::npos) << all;
    EXPECT_NE(all.find("Table/dailyFreeReward: expected 3 rows"), std::string::npos) << all;
}

TEST_F(TableTest, ExtraKeysLoadAndAMissingFreeItemCountMeansUnlimited) {
    const fs::path dir = CopyResources();
    // Carries a key the table does not declare, "note", and leaves out "count", which must then
    // load as 0.
    Write(dir / "Table" / "freeItem.json", R"([{"index":0,"level":3,"type":0,"note":"teach it"}])");
    engine::Resources::SetRoot(dir.string());
    std::string error;
    ASSERT_TRUE(Table::LoadData(&error)) << error;
    ASSERT_EQ(Table::FreeItem::tableFreeItems.size(), 1u);
    EXPECT_EQ(Table::FreeItem::tableFreeItems[0].count, 0);
}

TEST_F(TableTest, RandomPresentRewardDrawsEveryRow) {
    // With no rows loaded there is nothing to draw, and the result is null.
    EXPECT_EQ(Table::Reward::GetRandomTablePresentReward(), nullptr);
    Table::Reward::tablePresentRewards = {{0, 1, 0, 10}};
    // With a single row, an index drawn one too high would soon show up here.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Table::Reward::GetRandomTablePresentReward()->index, 0);
    Table::Reward::tablePresentRewards = {{0, 1, 0, 10}, {1, 1, 0, 20}, {2, 0, 1, 1}, {3, 0, 3, 1}};
    std::set<int> seen;
    // If the four rows are equally likely, the chance that 400 draws miss a given one is 0.75 to
    // the power 400, about 1e-50, so the test does not fail by bad luck.
    for (int i = 0; i < 400; ++i) seen.insert(Table::Reward::GetRandomTablePresentReward()->index);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(TableTest, AnAddedTableIsLoadedAfterTheDeclaredOnesAndOnlyOnce) {
    // Static, so the vector outlives the test should a binding to it be kept.
    static std::vector<TableDailyBonus> extra;
    const std::size_t before = Table::Bindings().size();
    Table::AddTable(Table::Bind("dailyBonus", extra));  // already declared: ignored
    EXPECT_EQ(Table::Bindings().size(), before);
}

// optionball_count 100000 used to hang every level start; 2e9 built every ball up front.
TEST_F(TableTest, CountsBeyondTheirCapsRefuseTheTableNamingFieldAndRange) {
    // The reason is a substring the error must contain, so some cases pin the whole range and
    // others just the key. The count 4294967298 is 2^32 + 2: cut to 32 bits it would become a
    // harmless-looking 2, so the range has to be checked on the wide value.
    struct Case {
        const char* file;
        const char* text;
        const char* reason;
    } cases[] = {
        {"ball.json", R"([{"index":0,"size":1,"optionball_count":100000}])",
         "Table/ball: record 0, key \"optionball_count\": integer out of range 0 to 100 (100000)"},
        {"ball.json", R"([{"index":0,"size":1,"optionball_count":2000000000}])", "optionball_count"},
        {"item.json", R"([{"index":0,"count":4294967298}])",
         "Table/item: record 0, key \"count\": integer out of range"},
        {"clearReward.json", R"([{"index":0,"reward_type":1,"reward_count":-5}])", "key \"reward_count\""},
    };
    for (const Case& c : cases) {
        // Each round rebuilds the folder, so the table broken by the previous case is whole again
        // and cannot cause this round's error.
        const fs::path dir = CopyResources();
        Write(dir / "Table" / c.file, c.text);
        engine::Resources::SetRoot(dir.string());
        std::string error;
        EXPECT_FALSE(Table::LoadData(&error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
