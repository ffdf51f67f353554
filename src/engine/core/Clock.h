#pragma once
// The local calendar clock of the meta game. Game code asks this service for "now" and never the
// system clock, so tests can set any date, roll over midnight or turn the clock back.

#include <cstdint>
#include <functional>

namespace engine {

struct LocalTime {
    std::int64_t unixMicros = 0;        // the instant, UTC-based
    std::int32_t utcOffsetSeconds = 0;  // the local offset in force at that instant
};

class Clock {
public:
    // The local time now, from the injected source (the system clock unless a test set one).
    static LocalTime Now();
    static void SetSource(std::function<LocalTime()> source);
    static void ResetSource();
    static LocalTime SystemNow();
};

}  // namespace engine
