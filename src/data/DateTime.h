#pragma once
// A local date and time as the saved documents keep it: the wall-clock reading in 100 ns ticks
// since 0001-01-01 00:00 and the UTC offset in force then. The default value is "never set".

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    std::int64_t localTicks = 0;  // wall clock, 100 ns since 0001-01-01T00:00:00
    std::int32_t offsetSeconds = 0;

    bool IsNeverSet() const { return localTicks == 0 && offsetSeconds == 0; }
    // The instant on one scale for every offset, for cool-down comparisons.
    std::int64_t UtcTicks() const { return localTicks - offsetSeconds * kTicksPerSecond; }

    static DateTime FromClock(const engine::LocalTime& t);
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t fractionTicks, std::int32_t offsetSeconds);
    // Now and today's local midnight, both from engine::Clock.
    static DateTime Now();
    static DateTime Today();

    DateTime AddSeconds(std::int64_t seconds) const { return {localTicks + seconds * kTicksPerSecond, offsetSeconds}; }
    DateTime AddHours(int hours) const { return AddSeconds(std::int64_t{hours} * 3600); }
    // Local midnight of this wall-clock date, same offset.
    DateTime Date() const { return {localTicks - localTicks % kTicksPerDay, offsetSeconds}; }
    // Whole local calendar days from `earlier` to this (negative when this is earlier).
    std::int64_t DaysSince(const DateTime& earlier) const;

    // "2026-12-22T20:44:28.1234567+01:00"; never set: "0001-01-01T00:00:00".
    std::string ToText() const;
    // nullopt for a malformed text.
    static std::optional<DateTime> Parse(const std::string& text);

    bool operator==(const DateTime&) const = default;
};
