#include <gtest/gtest.h>

#include <string>

#include "text/LocaleFormat.h"
#include "text/TranslateManager.h"

namespace {

using L = LANGUAGE_TYPE;

// Grouping as CLDR writes it: "\u00a0" no-break and "\u202f" narrow no-break spaces, and Spanish
// leaving four digits ungrouped.
TEST(LocaleFormatTest, CountsGroupTheirDigitsAsTheLanguageDoes) {
    const struct {
        L language;
        long long value;
        const char* text;
    } cases[] = {
        {L::EN, 1470, "1,470"},        {L::EN, -1234567, "-1,234,567"}, {L::KO, 1470, "1,470"},
        {L::DE, 1470, "1.470"},        {L::IT, 1250, "1.250"},          {L::TR, 1250, "1.250"},
        {L::RU, 1470, "1\u00a0470"},   {L::FR, 1470, "1\u202f470"},     {L::ES, 1470, "1470"},
        {L::ES, 12345, "12.345"},      {L::AR, 1470, "1,470"},          {L::EN, 0, "0"},
        {L::JA, 1000000, "1,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCount(c.value, c.language), c.text) << LanguageColumn(c.language) << " " << c.value;
    }
}

TEST(LocaleFormatTest, PluralCategoriesFollowEachLanguagesRules) {
    const struct {
        L language;
        long long count;
        const char* category;
    } cases[] = {
        {L::EN, 1, "one"},   {L::EN, 0, "other"}, {L::EN, 2, "other"}, {L::RU, 1, "one"},   {L::RU, 21, "one"},
        {L::RU, 3, "few"},   {L::RU, 5, "many"},  {L::RU, 11, "many"}, {L::RU, 22, "few"},  {L::AR, 0, "zero"},
        {L::AR, 1, "one"},   {L::AR, 2, "two"},   {L::AR, 5, "few"},   {L::AR, 11, "many"}, {L::AR, 100, "other"},
        {L::FR, 0, "one"},   {L::FR, 2, "other"}, {L::PT, 0, "one"},   {L::KO, 1, "other"}, {L::JA, 1, "other"},
        {L::TH, 1, "other"}, {L::DE, 1, "one"},   {L::TR, 2, "other"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluralCategory(c.count, c.language), c.category) << LanguageColumn(c.language) << " " << c.count;
    }
}

TEST(LocaleFormatTest, DatesFollowTheLanguagesOrder) {
    // 2027-01-04 01:37 in the local zone, whatever it is.
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = 4;
    t.tm_hour = 13;
    t.tm_min = 37;
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    const std::string de = FormatDateTime(when, L::DE);
    const std::string en = FormatDateTime(when, L::EN);
    EXPECT_NE(de.find("04.01.27"), std::string::npos) << de;
    EXPECT_NE(de.find("13:37"), std::string::npos) << de;
    EXPECT_NE(en.find("1/4/27"), std::string::npos) << en;
    EXPECT_NE(en.find("1:37"), std::string::npos) << en;
}

TEST(LocaleFormatTest, PluralTextsPickTheRowOfTheCountsCategory) {
    TranslateManager tm;
    tm.LoadFromText(R"([
      {"Item": "Balls", "EN": "+{0} Balls", "RU": "+{0} мячей"},
      {"Item": "Balls#one", "EN": "+{0} Ball", "RU": "+{0} мяч"},
      {"Item": "Balls#few", "RU": "+{0} мяча"}
    ])");
    tm.SetLanguageData(L::RU);
    EXPECT_EQ(tm.GetPluralText("Balls", 1), "+{0} мяч");
    EXPECT_EQ(tm.GetPluralText("Balls", 21), "+{0} мяч");
    EXPECT_EQ(tm.GetPluralText("Balls", 3), "+{0} мяча");
    EXPECT_EQ(tm.GetPluralText("Balls", 5), "+{0} мячей") << "no row for many: the plain key";
    tm.SetLanguageData(L::EN);
    EXPECT_EQ(tm.GetPluralText("Balls", 1), "+{0} Ball");
    EXPECT_EQ(tm.GetPluralText("Balls", 7), "+{0} Balls");
}

}  // namespace
