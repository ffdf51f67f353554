#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "text/TextContentCheck.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

class TextContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEnabled(false);
        dir = fs::temp_directory_path() /
              ("bf_textcheck_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Write(dir / "Fonts/NotoSans-Bold.ttf", "x");
        Write(dir / "Fonts/fonts.json", R"({"fonts":[{"name":"default","file":"Fonts/NotoSans-Bold.ttf"}]})");
        Write(dir / "Table/term_KR.txt", "이용약관");
        Write(dir / "Table/personal_KR.txt", "개인정보");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(TextContentCheckTest, ShippedResourcesPass) {
    brickfall::ContentReport report;
    CheckTextContent(BRICKFALL_TEST_RES_DIR, report);
    for (const auto& p : report.problems) ADD_FAILURE() << p;
    EXPECT_EQ(report.counts["translate_languages"], 16);
    EXPECT_GE(report.counts["translate_keys"], 89);
    EXPECT_EQ(report.counts["terms_texts"], 2);
    EXPECT_GE(report.counts["fonts"], 7);
}

TEST_F(TextContentCheckTest, CountsKeysAndLanguagesAndNamesEachProblem) {
    Write(dir / "Table/translate.json", R"([
        {"Item":"Normal23","KO":"레벨","EN":"Level {0}","FR":"Niveau"},
        {"Item":"Normal09","EN":"OK"}])");
    Write(dir / "Table/item.json", R"([{"index":0,"name":"Normal23","explain":"Item_Explain_REDUCE_HP"}])");
    fs::remove(dir / "Table/personal_KR.txt");
    brickfall::ContentReport report;
    CheckTextContent(dir.string(), report);
    EXPECT_EQ(report.counts["translate_keys"], 2);
    EXPECT_EQ(report.counts["translate_languages"], 3);
    auto has = [&](const std::string& s) {
        return std::any_of(report.problems.begin(), report.problems.end(),
                           [&](const std::string& p) { return p.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("Normal23/FR: placeholders differ from English"));
    EXPECT_TRUE(has("Normal09/KO: missing"));
    EXPECT_TRUE(has("no key 'Item_Explain_REDUCE_HP' (used by Table/item)"));
    EXPECT_TRUE(has("Table/personal_KR.txt: missing or empty"));
}

TEST_F(TextContentCheckTest, MissingTableOrFontFileIsAProblem) {
    fs::remove(dir / "Fonts/NotoSans-Bold.ttf");
    brickfall::ContentReport report;
    CheckTextContent(dir.string(), report);
    EXPECT_NE(std::find(report.problems.begin(), report.problems.end(), "Table/translate: not found"),
              report.problems.end());
    EXPECT_NE(std::find(report.problems.begin(), report.problems.end(),
                        "Fonts/fonts: font file 'Fonts/NotoSans-Bold.ttf' not found"),
              report.problems.end());
    // The fixture's table has only a default font: every script font is named missing.
    EXPECT_NE(std::find(report.problems.begin(), report.problems.end(), "Fonts/fonts: no font 'thai_bold' for TH"),
              report.problems.end());
}
