#include "app/DevClock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace brickfall {

std::optional<std::int64_t> ParseClockOffset(const std::string& text) {
    std::int64_t total = 0;
    std::size_t i = 0;
    bool any = false;
    while (i < text.size()) {
        int sign = 1;
        if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
        std::int64_t value = 0;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digits < 9) {
            value = value * 10 + (text[i++] - '0');
        }
        if (i == digits || (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))) return std::nullopt;
        std::int64_t unit = 1;
        if (i < text.size() && text[i] != '+' && text[i] != '-') {
            switch (text[i++]) {
                case 's':
                    unit = 1;
                    break;
                case 'm':
                    unit = 60;
                    break;
                case 'h':
                    unit = 3600;
                    break;
                case 'd':
                    unit = 86'400;
                    break;
                default:
                    return std::nullopt;
            }
        }
        total += sign * value * unit;
        any = true;
    }
    return any ? std::optional<std::int64_t>(total) : std::nullopt;
}

void ApplyDevClockOffset() {
#if defined(BRICKFALL_DEV_LOG)
    const char* text = std::getenv("BRICKFALL_CLOCK_OFFSET");
    if (text == nullptr || *text == '\0') return;
    const std::optional<std::int64_t> offset = ParseClockOffset(text);
    if (!offset) {
        std::fprintf(stderr, "brickfall: BRICKFALL_CLOCK_OFFSET=%s is not an offset like 1d-1m; clock unchanged\n",
                     text);
        return;
    }
    const std::int64_t micros = *offset * 1'000'000;
    engine::Clock::SetSource([micros] {
        engine::LocalTime t = engine::Clock::SystemNow();
        t.unixMicros += micros;
        return t;
    });
    std::fprintf(stderr, "brickfall: calendar clock moved by %lld s\n", static_cast<long long>(*offset));
#endif
}

}  // namespace brickfall
