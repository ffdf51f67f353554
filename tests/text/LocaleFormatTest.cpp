#include <gtest/gtest.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <string>
#include <vector>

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

// The rules are written out for the web, which carries no ICU formatting library; on the desktop
// they must give ICU's own answers (CLDR's data) for every language.
TEST(LocaleFormatTest, EveryLanguageAgreesWithIcuOnCountsAndPluralForms) {
    std::vector<long long> counts;
    for (long long n = 0; n <= 20000; ++n) counts.push_back(n);
    for (long long n : {99999LL, 100000LL, 123456LL, 1000000LL, 2000000LL, 1000001LL, 21000000LL, 1234567890LL})
        counts.push_back(n);
    for (int l = 0; l < kLanguageCount; ++l) {
        const auto language = static_cast<L>(l);
        SCOPED_TRACE(LocaleName(language));
        const icu::Locale locale(LocaleName(language));
        UErrorCode err = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, err));
        ASSERT_TRUE(U_SUCCESS(err));
        const auto numbers = icu::number::NumberFormatter::withLocale(locale);
        int wrong = 0;
        for (long long n : counts) {
            std::string icuText;
            err = U_ZERO_ERROR;
            numbers.formatInt(n, err).toString(err).toUTF8String(icuText);
            std::string icuCategory;
            rules->select(static_cast<double>(n)).toUTF8String(icuCategory);
            const bool same = FormatCount(n, language) == icuText && PluralCategory(n, language) == icuCategory;
            if (!same && ++wrong <= 3) {
                ADD_FAILURE() << n << ": " << FormatCount(n, language) << " " << PluralCategory(n, language) << ", ICU "
                              << icuText << " " << icuCategory;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The save date as a phone in each language shows it: every hour of a day (midnight, noon and
// the hours either side, where a 12-hour clock turns), single- and two-digit days and months,
// and a year the Thai calendar counts differently; held to ICU's own formatting.
TEST(LocaleFormatTest, EveryLanguageWritesDatesAndTimesAsIcuDoes) {
    struct When {
        int year, month, day, minute;
    };
    const When days[] = {{2026, 12, 23, 41}, {2027, 1, 4, 5}, {2030, 10, 9, 59}};
    for (int l = 0; l < kLanguageCount; ++l) {
        const auto language = static_cast<L>(l);
        SCOPED_TRACE(LocaleName(language));
        const icu::Locale locale(LocaleName(language));
        UErrorCode err = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> patterns(
            icu::DateTimePatternGenerator::createInstance(locale, err));
        ASSERT_TRUE(U_SUCCESS(err));
        icu::SimpleDateFormat icuFormat(patterns->getBestPattern("yMdjm", err), locale, err);
        ASSERT_TRUE(U_SUCCESS(err));
        icuFormat.setTimeZone(*icu::TimeZone::getGMT());
        icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), err);
        int wrong = 0;
        for (const When& w : days) {
            for (int hour = 0; hour < 24; ++hour) {
                calendar.clear();
                calendar.set(w.year, w.month - 1, w.day, hour, w.minute, 0);
                std::string icuText;
                icu::UnicodeString out;
                icuFormat.format(calendar.getTime(err), out);
                out.toUTF8String(icuText);
                const std::string ours = FormatDateTime(w.year, w.month, w.day, hour, w.minute, language);
                if (ours != icuText && ++wrong <= 3) ADD_FAILURE() << ours << ", ICU " << icuText;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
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
