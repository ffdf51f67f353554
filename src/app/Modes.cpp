#include "app/Modes.h"

#include <SDL.h>

#include <cstdio>

#include "app/ContentReport.h"

namespace brickfall {

std::string ResolveResourceDir(const CommandLine& options) {
    if (!options.resDir.empty()) return options.resDir;
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    return base + "resources";
}

int RunCheckContent(const CommandLine& options) {
    const ContentReport report = CheckAllContent(ResolveResourceDir(options));
    std::printf("%s\n", report.SummaryJson().c_str());
    for (const auto& p : report.problems) std::fprintf(stderr, "brickfall: %s\n", p.c_str());
    return report.problems.empty() ? 0 : 1;
}

int RunHeadless(const CommandLine& options) {
    std::fprintf(stderr, "brickfall: headless mode is not built yet\n");
    return 1;
}

int RunScreenshot(const CommandLine& options) {
    std::fprintf(stderr, "brickfall: screenshots are not built yet\n");
    return 1;
}

int RunWindow(const CommandLine& options) {
    std::fprintf(stderr, "brickfall: the window is not built yet\n");
    return 1;
}

}  // namespace brickfall
