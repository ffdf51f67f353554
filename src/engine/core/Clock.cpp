#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<LocalTime()>& Source() {
    static std::function<LocalTime()> source;
    return source;
}
}  // namespace

LocalTime Clock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(micros / 1000000);
    std::tm local{};
    localtime_r(&secs, &local);
    return {micros, static_cast<std::int32_t>(local.tm_gmtoff)};
}

LocalTime Clock::Now() {
    auto& source = Source();
    return source ? source() : SystemNow();
}

void Clock::SetSource(std::function<LocalTime()> source) { Source() = std::move(source); }
void Clock::ResetSource() { Source() = nullptr; }

}  // namespace engine
