#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "text/TranslateManager.h"

namespace {

struct FakeText {
    std::string font = "default";
};

const char* const kTable = R"([
  {"Item": "Normal23", "KO": "레벨", "EN": "Level", "JA": "レベル", "FR": "Niveau", "TR": "Seviye"},
  {"Item": "Normal09", "EN": "OK", "TH": ""},
  {"Item": "Normal23", "EN": "Stage"},
  {"EN": "row without a key"},
  {"Item": "Normal11", "EN": 5, "KO": "예"}
])";

class TranslateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEnabled(false);
        tm.LoadFromText(kTable);
    }
    TranslateManager tm;
};

}  // namespace

TEST_F(TranslateManagerTest, LooksUpTheCurrentLanguageAndALaterRowReplacesAnEarlierOne) {
    tm.SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "Stage");
    tm.SetLanguageData(LANGUAGE_TYPE::KO);
    // The later row has no Korean text, and it still replaces the earlier one.
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "");
    EXPECT_EQ(tm.GetTranslateText("Normal11"), "예");
}

TEST_F(TranslateManagerTest, MissingColumnGivesNoTextButMissingKeyGivesTheKeyText) {
    tm.SetLanguageData(LANGUAGE_TYPE::TH);
    EXPECT_EQ(tm.GetTranslateText("Normal09"), "");
    tm.SetLanguageData(LANGUAGE_TYPE::JA);
    EXPECT_EQ(tm.GetTranslateText("Normal09"), "");
    EXPECT_EQ(tm.GetTranslateText("Normal404"), "No Key_Normal404");
    EXPECT_EQ(tm.GetTranslateText(""), "No Key_");
    tm.SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(tm.GetTranslateText("Normal11"), "");  // a number is not a text
}

TEST_F(TranslateManagerTest, LookupBeforeAnyLanguageOrWithABrokenFileGivesTheKeyText) {
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "No Key_Normal23");
    tm.SetLanguageData(LANGUAGE_TYPE::EN);
    tm.LoadFromText("{ not json");
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "No Key_Normal23");
    EXPECT_EQ(tm.KeyCount(LANGUAGE_TYPE::EN), 0u);
}

TEST_F(TranslateManagerTest, MissingTableFileLeavesEveryMapEmpty) {
    engine::Resources::SetRoot("/nonexistent-brickfall-resources");
    tm.LoadData();
    tm.SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "No Key_Normal23");
    engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
}

TEST_F(TranslateManagerTest, LanguagesStepInTableOrderAndTurkishWrapsToKorean) {
    EXPECT_EQ(NextLanguage(LANGUAGE_TYPE::TR), LANGUAGE_TYPE::KO);
    EXPECT_EQ(NextLanguage(LANGUAGE_TYPE::JA), LANGUAGE_TYPE::FR);
    EXPECT_EQ(NextLanguage(LANGUAGE_TYPE::TH), LANGUAGE_TYPE::IT);
    EXPECT_EQ(LanguageColumn(LANGUAGE_TYPE::AR), "AR");
    tm.SetLanguageData(LANGUAGE_TYPE::TR);
    tm.SetLanguage(NextLanguage(tm.Current()));
    EXPECT_EQ(tm.Current(), LANGUAGE_TYPE::KO);
    EXPECT_EQ(tm.GetTranslateText("Normal11"), "예");
}

TEST_F(TranslateManagerTest, LeavingJapaneseRestoresTheDefaultFontOnActiveTextsOnly) {
    tm.SetLanguageData(LANGUAGE_TYPE::JA);
    FakeText active;
    FakeText hidden;
    tm.ChangeFont(active);
    tm.ChangeFont(hidden);
    EXPECT_EQ(active.font, "japanese");
    // The change announces itself; only the screen that listens re-fonts.
    tm.SetLanguage(NextLanguage(tm.Current()), [&] {
        EXPECT_TRUE(tm.IsChangingFont());
        tm.ChangeFont(active);
    });
    EXPECT_EQ(tm.Current(), LANGUAGE_TYPE::FR);
    EXPECT_FALSE(tm.IsChangingFont());
    EXPECT_EQ(active.font, "default");
    // Shown later in French, the hidden screen keeps the font it had when last shown.
    tm.ChangeFont(hidden);
    EXPECT_EQ(hidden.font, "japanese");
}

TEST_F(TranslateManagerTest, EachLanguageGetsAFontThatCoversItsScript) {
    struct Case {
        LANGUAGE_TYPE language;
        const char* font;
    };
    const Case cases[] = {{LANGUAGE_TYPE::JA, "japanese"},   {LANGUAGE_TYPE::TH, "thai"},
                          {LANGUAGE_TYPE::KO, "korean"},     {LANGUAGE_TYPE::SC, "chinese_sc"},
                          {LANGUAGE_TYPE::TC, "chinese_tc"}, {LANGUAGE_TYPE::AR, "arabic"}};
    for (const auto& c : cases) {
        tm.SetLanguageData(c.language);
        FakeText t;
        tm.ChangeFont(t);
        EXPECT_EQ(t.font, c.font) << LanguageColumn(c.language);
    }
    // Outside a change, a default-font language leaves a widget's font alone.
    tm.SetLanguageData(LANGUAGE_TYPE::IT);
    FakeText t{"thai"};
    tm.ChangeFont(t);
    EXPECT_EQ(t.font, "thai");
    tm.SetChangeFont(true);
    tm.ChangeFont(t);
    EXPECT_EQ(t.font, "default");
}

TEST_F(TranslateManagerTest, ABoldTextStaysBoldInEveryLanguage) {
    FakeText title{"bold"};
    tm.SetLanguageData(LANGUAGE_TYPE::KO);
    tm.ChangeFont(title);
    EXPECT_EQ(title.font, "korean_bold");
    tm.SetLanguage(LANGUAGE_TYPE::EN, [&] { tm.ChangeFont(title); });
    EXPECT_EQ(title.font, "bold");
    tm.SetLanguageData(LANGUAGE_TYPE::AR);
    tm.ChangeFont(title);
    EXPECT_EQ(title.font, "arabic_bold");
    EXPECT_EQ(TranslateManager::LanguageFont(LANGUAGE_TYPE::TH, true), "thai_bold");
    EXPECT_EQ(TranslateManager::LanguageFont(LANGUAGE_TYPE::FR, true), "bold");
}

TEST_F(TranslateManagerTest, InitLoadsTheShippedTable) {
    engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
    tm.Init();
    tm.SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "Level");
    tm.SetLanguageData(LANGUAGE_TYPE::DE);
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "Level");
    tm.SetLanguageData(LANGUAGE_TYPE::FR);
    EXPECT_EQ(tm.GetTranslateText("Normal23"), "Niveau");
    EXPECT_EQ(tm.KeyCount(LANGUAGE_TYPE::AR), tm.KeyCount(LANGUAGE_TYPE::EN));
}
