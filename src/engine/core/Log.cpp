#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {
bool g_logEnabled = true;
}

void SetLogEnabled(bool enabled) { g_logEnabled = enabled; }

void LogWrite(const char* level, const std::string& line) {
    if (!g_logEnabled) return;
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION,
                   std::string(level) == "error" ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_INFO, "%s", line.c_str());
}

}  // namespace engine
