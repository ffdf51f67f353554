#pragma once
// Diagnostic lines for development builds; release builds compile them away.
// Errors that a player or support must see (bad content, a moved-aside save) use LogError,
// which every build writes.

#include <cstdio>
#include <string>

namespace engine {

void LogWrite(const char* level, const std::string& line);

template <typename... Args>
std::string Format(const char* fmt, Args... args) {
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    std::snprintf(out.data(), out.size() + 1, fmt, args...);
    return out;
}

// Tests silence the log to keep their output readable.
void SetLogEnabled(bool enabled);

}  // namespace engine

#if defined(BRICKFALL_DEV_LOG)
#define BF_LOG(...) ::engine::LogWrite("info", ::engine::Format(__VA_ARGS__))
#else
#define BF_LOG(...) ((void)0)
#endif
#define BF_LOG_ERROR(...) ::engine::LogWrite("error", ::engine::Format(__VA_ARGS__))
