#include <gtest/gtest.h>

#include "data/DateTime.h"
#include "data/JsonText.h"

TEST(DateTime, TextRoundTripsExactly) {
    const char* texts[] = {
        "2026-12-22T20:44:28+01:00",
        "2026-12-22T20:44:28.1234567+01:00",
        "2026-12-22T20:44:28.5-05:30",
        "2024-02-29T23:59:59.9999999+00:00",
        "1999-01-01T00:00:00.0000001+14:00",
        "9999-12-31T23:59:59-12:00",
        "0001-01-01T00:00:00",
    };
    for (const char* text : texts) {
        const auto t = DateTime::Parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->ToText(), text);
    }
}

TEST(DateTime, TrailingFractionZerosAreDropped) {
    const DateTime t = DateTime::FromCivil(2026, 5, 1, 8, 0, 0, 1'200'000, 7200);
    EXPECT_EQ(t.ToText(), "2026-05-01T08:00:00.12+02:00");
}

TEST(DateTime, NeverSetIsTheMinimumDateWithoutFractionOrOffset) {
    EXPECT_EQ(DateTime{}.ToText(), "0001-01-01T00:00:00");
    EXPECT_TRUE(DateTime::Parse("0001-01-01T00:00:00")->IsNeverSet());
}

TEST(DateTime, MalformedTextsDoNotParse) {
    const char* bad[] = {"",
                         "yesterday",
                         "2026-13-01T00:00:00+00:00",
                         "2026-02-30T00:00:00+00:00",
                         "2025-02-29T00:00:00+00:00",
                         "2026-01-01T24:00:00+00:00",
                         "2026-01-01T00:00:00.12345678+00:00",
                         "2026-01-01T00:00:00.+00:00",
                         "2026-01-01T00:00:00+0100",
                         "2026-01-01T00:00:00+01:00junk",
                         "0000-01-01T00:00:00"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, MalformedTimestampInADocumentReadsAsNeverSet) {
    struct Rec {
        DateTime when = DateTime::FromCivil(2020, 1, 1, 0, 0, 0, 0, 0);
        static constexpr auto Fields() { return std::make_tuple(Util::Field("when", &Rec::when)); }
    };
    Rec r;
    std::string error;
    ASSERT_TRUE(Util::JsonText::FromText(R"({"when":"not a date"})", r, &error)) << error;
    EXPECT_TRUE(r.when.IsNeverSet());
    EXPECT_FALSE(Util::JsonText::FromText(R"({"when":5})", r, &error));
}

TEST(DateTime, FromClockKeepsTheLocalWallClockAndOffset) {
    // 2026-01-01T00:30:00Z seen from UTC-05:00 is still the last day of 2025 locally.
    const engine::LocalTime t{1'767'227'400LL * 1'000'000, -5 * 3600};
    const DateTime d = DateTime::FromClock(t);
    EXPECT_EQ(d.ToText(), "2025-12-31T19:30:00-05:00");
    EXPECT_EQ(d.Date().ToText(), "2025-12-31T00:00:00-05:00");
}

TEST(DateTime, CalendarDaysAcrossMonthYearAndLeapDay) {
    const DateTime a = DateTime::FromCivil(2023, 12, 31, 23, 59, 59, 0, 0);
    const DateTime b = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(b.DaysSince(a), 1);
    EXPECT_EQ(a.DaysSince(b), -1);
    EXPECT_EQ(
        DateTime::FromCivil(2024, 3, 1, 0, 0, 0, 0, 0).DaysSince(DateTime::FromCivil(2024, 2, 28, 12, 0, 0, 0, 0)), 2);
    EXPECT_GT(b.DaysSince(DateTime{}), 700'000);
}

TEST(DateTime, InstantsCompareAcrossOffsets) {
    const DateTime paris = DateTime::FromCivil(2026, 6, 1, 14, 0, 0, 0, 7200);
    const DateTime london = DateTime::FromCivil(2026, 6, 1, 13, 0, 0, 0, 3600);
    EXPECT_EQ(paris.UtcTicks(), london.UtcTicks());
}
