#include "engine/core/Log.h"

#include <cstdio>

#include "engine/platform/SdlLibraries.h"

namespace engine {
namespace {
bool g_logEnabled = true;
}

void SetLogEnabled(bool enabled) { g_logEnabled = enabled; }

void LogWrite(const char* level, const std::string& line) {
    if (!g_logEnabled) return;
    const bool error = std::string(level) == "error";
#if defined(BRICKFALL_SDL_ON_DEMAND)
    // Not worth loading SDL for: the line goes to stderr as SDL's own output would write it.
    if (!sdl::OpenIfLoaded(sdl::Library::Core)) {
        std::fprintf(stderr, "%s: %s\n", error ? "ERROR" : "INFO", line.c_str());
        return;
    }
#endif
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, error ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_INFO, "%s",
                   line.c_str());
}

}  // namespace engine
