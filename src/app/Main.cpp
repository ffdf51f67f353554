#include "app/Main.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EditorMode.h"
#include "app/GameMetaBinding.h"
#include "app/Modes.h"
#include "app/VerifyLevels.h"

namespace brickfall {

int Main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brickfall: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& o = parsed.options;
    if (o.version) {
        std::printf("brickfall %s\n", BRICKFALL_VERSION);
        return 0;
    }
    ForceLegibleLooks(o.colorSafe, o.largeNumbers);
    if (o.edit) return RunEditor(o);
    if (o.checkContent) return RunCheckContent(o);
    if (o.verifyLevels) return RunVerifyLevels(o);
    if (!o.screenshot.empty()) return RunScreenshot(o);
    if (!o.tourDir.empty()) return RunTour(o);
    if (o.headless) return RunHeadless(o);
    return RunWindow(o);
}

}  // namespace brickfall
