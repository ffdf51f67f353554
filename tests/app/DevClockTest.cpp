// The development clock offset as BRICKFALL_CLOCK_OFFSET spells it.
#include <gtest/gtest.h>

#include "app/DevClock.h"

TEST(DevClockTest, OffsetsAddTheirTermsAndRefuseWhatIsNotAnOffset) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"86340", 86'340},   {"1d", 86'400},         {"-2h", -7'200},       {"1d-1m", 86'340},
        {"+90s", 90},        {"2d+3h-15m", 182'700}, {"", std::nullopt},    {"1w", std::nullopt},
        {"d", std::nullopt}, {"1d-", std::nullopt},  {"abc", std::nullopt}, {"1234567890123", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(brickfall::ParseClockOffset(text), expected) << text;
}
