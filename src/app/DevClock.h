#pragma once
// Development builds read BRICKFALL_CLOCK_OFFSET and move the meta game's calendar clock by it,
// so the daily rewards can be tried across days in the real window: "1d", "-2h", "1d-1m",
// "86340" (seconds; units s, m, h, d; terms add up).

#include <cstdint>
#include <optional>
#include <string>

namespace brickfall {

// The offset in seconds; nullopt for a malformed text.
std::optional<std::int64_t> ParseClockOffset(const std::string& text);
// Moves the clock when the variable is set (development builds only); logs what it did.
void ApplyDevClockOffset();

}  // namespace brickfall
