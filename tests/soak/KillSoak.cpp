// The game killed with SIGKILL at random moments of play and saving, hundreds of times: after
// every kill the store must open and hold every result the game had reported saved. A result is
// saved once its JSON line is printed, since the game writes its documents when a level ends.
// Run with: ctest -L soak -R KillSoak (BRICKFALL_KILLS sets the number of kills, default 300).

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "data/Profile.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    bool killed = false;
    std::string output;
};

// Runs one headless game, killing it after `killAfter` unless it ends first.
Outcome RunAndMaybeKill(const std::string& prefsDir, int level, int seed, std::chrono::milliseconds killAfter) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const std::string levelText = std::to_string(level), seedText = std::to_string(seed);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const char* bin = BRICKFALL_BINARY_DIR "/brickfall";
        ::execl(bin, bin, "--headless", "--autoplay", "--level", levelText.c_str(), "--seed", seedText.c_str(),
                "--prefs-dir", prefsDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    char buf[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.killed = ::kill(pid, SIGKILL) == 0;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;  // the game ended by itself
        outcome.output.append(buf, static_cast<std::size_t>(n));
    }
    // What the game printed before it died was printed after its save.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) outcome.output.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (outcome.killed) outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return outcome;
}

int Field(const std::string& json, const std::string& key) {
    const auto at = json.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + key.size() + 3);
}

}  // namespace

TEST(KillSoak, EveryResultSavedBeforeAKillIsInTheStore) {
    engine::SetLogEnabled(false);
    const char* env = std::getenv("BRICKFALL_KILLS");
    const int wantedKills = env != nullptr ? std::atoi(env) : 300;
    const fs::path dir = fs::temp_directory_path() / ("brickfall-kill-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::mt19937 random(20261223);
    std::map<int, int> savedStars;  // level -> best stars the game reported saved
    int runs = 0, kills = 0, checked = 0, lost = 0, fromBackup = 0, unopened = 0;
    int wins = 0;                          // runs whose win was printed, so saved
    int afterResult = 0;                   // killed while saving at exit, its result already printed
    std::map<int, unsigned> runMsByLevel;  // how long a whole run of each level takes
    while (kills < wantedKills && runs < wantedKills * 3) {
        // The next level not yet won (a later one is still closed), round again after level 8.
        const int level = 1 + static_cast<int>(savedStars.size()) % 8;
        // From a fifth of a whole run of the level to beyond its end, so kills land in start-up, play,
        // the level-end save and the save at exit alike; every third aims at the end, where the game
        // saves. Every fourth run, and the first of a level, is not killed: it leaves a result to keep
        // and measures how long the level takes.
        const auto started = std::chrono::steady_clock::now();
        const auto known = runMsByLevel.find(level);
        const bool clean = known == runMsByLevel.end() || runs % 4 == 3;  // a result to keep, and a new measure
        const unsigned percent = runs % 4 == 0 ? 90 + random() % 16 : 20 + random() % 96;
        const auto killAfter =
            clean ? std::chrono::milliseconds(120'000) : std::chrono::milliseconds(known->second * percent / 100);
        const Outcome o = RunAndMaybeKill(dir.string(), level, runs, killAfter);
        ++runs;
        kills += o.killed ? 1 : 0;
        if (!o.killed) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            // Follows the machine's speed, which other work changes.
            if (clean) runMsByLevel[level] = static_cast<unsigned>(ms.count());
        }
        afterResult += o.killed && !o.output.empty() ? 1 : 0;
        if (o.output.find("\"result\":\"CLEAR\"") != std::string::npos) {
            ++wins;
            savedStars[level] = std::max(savedStars[level], Field(o.output, "stars"));
        }
        if (savedStars.empty()) continue;  // nothing saved yet: an empty store is right

        auto store = std::make_unique<engine::FilePrefs>(dir.string());
        ++checked;
        unopened += store->LoadedFrom() == engine::FilePrefs::Source::Empty ? 1 : 0;
        fromBackup += store->LoadedFrom() == engine::FilePrefs::Source::Backup ? 1 : 0;
        engine::Prefs::Install(std::move(store));
        Save::Load(ProfileInPlay().save);
        for (const char* key : {"level", "userData", "item", "ball", "achievement"}) {
            EXPECT_FALSE(engine::Prefs::Get().HasKey(std::string(key) + ".corrupt")) << key << " after run " << runs;
        }
        for (const auto& [savedLevel, stars] : savedStars) {
            const SaveLevel* found = nullptr;
            for (const auto& l : ProfileInPlay().save.level.levels) {
                if (l.level == savedLevel) found = &l;
            }
            const bool kept = found != nullptr && found->state == 2 && found->star >= stars;
            lost += kept ? 0 : 1;
            EXPECT_TRUE(kept) << "level " << savedLevel << " lost after run " << runs;
        }
        EXPECT_GE(ProfileInPlay().save.userData.userSave.clearLevel, static_cast<int>(savedStars.size()));
        engine::Prefs::Reset();
        Save::Fresh(ProfileInPlay().save);
    }
    std::printf(
        "kill soak: %d runs, %d killed (%d after printing the result), %d wins saved, %d stores checked, "
        "%d results lost, %d opened from the backup, %d did not open\n",
        runs, kills, afterResult, wins, checked, lost, fromBackup, unopened);
    EXPECT_GE(kills, wantedKills);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unopened, 0);
    EXPECT_EQ(fromBackup, 0) << "the main file is never missing";
    fs::remove_all(dir);
}
