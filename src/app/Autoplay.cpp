#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>

#include "app/Modes.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/res/Resources.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/TableMap.h"
#include "game/replay/ReplayPlayer.h"

namespace brickfall {

namespace {
constexpr int kDefaultMaxShots = 200;
}  // namespace

int RunAutoplay(const CommandLine& options) {
    if (!options.level) {
        std::fprintf(stderr, "brickfall: --autoplay needs --level N\n");
        return 2;
    }
    engine::Resources::SetRoot(ResolveResourceDir(options));
    const auto started = std::chrono::steady_clock::now();
    Replay replay;
    const AutoplayResult r =
        PlayLevel(*options.level, options.seed.value_or(kDefaultSeed), options.maxShots.value_or(kDefaultMaxShots), {},
                  AutoPlayerSkill::Expert(), options.record.empty() ? nullptr : &replay);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (r.result.empty()) {
        std::fprintf(stderr, "brickfall: level %d could not be played: %s was refused or is missing\n", *options.level,
                     Table::Map::ResourceName(*options.level).c_str());
        return 1;
    }
    if (!options.record.empty() && !replay.Save(options.record)) {
        std::fprintf(stderr, "brickfall: the replay could not be written to %s: %s\n", options.record.c_str(),
                     engine::AtomicFile::LastError().c_str());
        return 1;
    }
    std::printf("%s\n", AutoplayJson(r, wall).c_str());
    return 0;
}

int RunReplay(const CommandLine& options) {
    engine::Resources::SetRoot(ResolveResourceDir(options));
    std::string error;
    const std::optional<Replay> replay = Replay::Load(options.replay, &error);
    if (!replay) {
        std::fprintf(stderr, "brickfall: replay %s %s\n", options.replay.c_str(), error.c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const AutoplayResult r = PlayReplay(*replay);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (r.result.empty()) {
        std::fprintf(stderr, "brickfall: replay %s: level %d has no playable map\n", options.replay.c_str(),
                     replay->level);
        return 1;
    }
    std::printf("%s\n", AutoplayJson(r, wall).c_str());
    return 0;
}

}  // namespace brickfall
