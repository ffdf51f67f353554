/*
 * Plays a range of levels with automatic players and judges whether the results fit the intended
 * difficulty. RunVerifyLevels turns levels, players and seeds into a task list, RunWorkers forks
 * worker processes that share it by index, and the results return to the parent as text lines over
 * pipes. The parent groups them by level and player, prints CSV rows to stdout and the reasons for
 * failure to stderr, then compares players over wider bands of levels. Processes share no memory
 * after the fork, so a result counts only once its line has been written and parsed.
 */
#include "app/VerifyLevels.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include "app/StallCheck.h"
#include "app/Startup.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"

namespace brickfall {
namespace {

// The shot limit handed to PlayLevel. A game that comes back as LIMIT is counted by VerifyFailures
// as a possibly stalled board.
constexpr int kMaxShots = 200;
// After the first ten levels, which teach, no level falls to any player but the expert in this
// many shots or fewer.
constexpr int kTeachingLevels = 10;
constexpr int kFewestShots = 3;

// One game to play. The task list is built before the fork, so the workers inherit identical
// copies and can split it by index alone.
struct Task {
    int level = 0;
    int seed = 0;
    int player = 0;  // index into the run's players
};

// The bands the curve is read in, side by side for every player.
constexpr std::pair<int, int> kBands[] = {{1, 30},    {31, 100},  {101, 300}, {301, 500},
                                          {501, 700}, {701, 900}, {901, 1000}};

// The lowest row a breakable brick stands on now (13 on an empty board).
int LowestBrickRow() {
    // Row numbers grow upwards, so the search wants the smallest y. The best row so far also
    // bounds the inner loop: once column 0 yields a brick at row 5, later columns are searched in
    // rows 0 to 4 only.
    int lowest = ConstData::mapY;
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < lowest; ++y) {
            GameTileData* t = Data::Play().board.Tile(x, y);
            // A tile covered by a big brick is judged by that brick's own data, so its kind is
            // tested just like an ordinary brick's.
            GameBrickData* b = t == nullptr                 ? nullptr
                               : t->AsBigBrick() != nullptr ? t->AsBigBrick()->originBrickData
                                                            : t->AsBrick();
            if (b != nullptr && !b->IsUnbreakableKind()) lowest = y;
        }
    }
    return lowest;
}

// Plays one game in the current process and condenses it to a row. The lowest row starts at the
// empty-board value and can only fall as the callback samples the board, so it records how close
// the bricks came at the worst moment, not where they stood at the end.
VerifyRun PlayOne(const Task& task, const AutoPlayerSkill& skill) {
    const auto started = std::chrono::steady_clock::now();
    VerifyRun run;
    run.level = task.level;
    run.seed = task.seed;
    run.player = task.player;
    run.lowestRow = ConstData::mapY;
    const AutoplayResult r = PlayLevel(
        task.level, static_cast<std::uint64_t>(task.seed), kMaxShots,
        [&run](GameSceneRoot&, AutoPlayer&) { run.lowestRow = std::min(run.lowestRow, LowestBrickRow()); }, skill);
    // The engine is reset before the clock is read, so wallSeconds includes that work, while
    // simSeconds is the figure PlayLevel reports.
    engine::Engine::Get().Reset();
    run.result = r.result;
    run.shots = r.shots;
    run.stars = r.stars;
    run.simSeconds = r.simSeconds;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return run;
}

// The worker's lines: "R level seed player result shots stars lowest sim wall" per game, "S level
// text" per stall found in a map (checked with the level's first game).
std::string RunLine(const VerifyRun& r) {
    // An empty result is sent as "-" because TakeLine splits on whitespace: a blank field would
    // make it read the shot count as the result and shift everything after it. A full line looks
    // like "R 12 3 0 CLEAR 7 3 4 41.250 0.8312".
    return engine::Format("R %d %d %d %s %d %d %d %.3f %.4f\n", r.level, r.seed, r.player,
                          r.result.empty() ? "-" : r.result.c_str(), r.shots, r.stars, r.lowestRow, r.simSeconds,
                          r.wallSeconds);
}

// A pipe may accept just part of the text, so the loop continues from the first unsent byte. It
// gives up silently on an error; callers get no sign that a line was lost.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The body of a worker process. It leaves through _exit on every path, so control can't fall back
// into the parent's loop in RunWorkers, and exit handlers and stdio buffers inherited from the
// parent are not run or flushed a second time.
[[noreturn]] void Work(const CommandLine& options, const std::vector<Task>& tasks, int job, int jobs, int fd,
                       const std::vector<AutoPlayerSkill>& skills) {
    // Each worker plays on a store of its own in memory: workers sharing --prefs-dir would race
    // each other's saves, and every row must replay as `--autoplay --seed`, which saves nowhere.
    CommandLine own = options;
    own.prefsDir.clear();
    std::string error;
    if (!StartGame(own, {}, &error)) {
        // The "E" line carries the reason, and the non-zero exit makes RunWorkers add a second
        // error for the worker itself.
        WriteAll(fd, "E " + error + "\n");
        _exit(1);
    }
    // The stall check reads the brick catalogue, which otherwise only a game scene builds.
    if (Data::Brick::bricks.empty() && !Data::Brick::Load()) {
        WriteAll(fd, "E the brick catalogue could not be read\n");
        _exit(1);
    }
    // Worker `job` takes every jobs-th task: with 4 jobs, worker 1 plays tasks 1, 5, 9 and so on.
    // Tasks are ordered by level, so long and short levels are spread over the workers instead of
    // one worker getting a slow block.
    for (std::size_t i = static_cast<std::size_t>(job); i < tasks.size(); i += static_cast<std::size_t>(jobs)) {
        const Task& t = tasks[i];
        // Each game in a fresh copy of the started process: a game leaves progress and pools
        // behind that would steer the next, and every row must replay as `--autoplay --seed`.
        const pid_t game = fork();
        if (game == 0) {
            WriteAll(fd, RunLine(PlayOne(t, skills[static_cast<std::size_t>(t.player)])));
            _exit(0);
        }
        int status = 0;
        // Waiting here keeps one game at a time per worker, so `jobs` bounds the games in progress
        // and lines within a pipe do not mix. A crashed game costs its own row and an error line,
        // and the worker goes on with its next task.
        if (game < 0 || waitpid(game, &status, 0) != game || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            WriteAll(fd, engine::Format("E level %d seed %d: the game process failed\n", t.level, t.seed));
        }
        // Seed 1 of player 0 occurs once per level, so a map is checked once however many players
        // and seeds are run. The check runs in the worker, not in the game's process, which is why
        // the catalogue is loaded above.
        if (t.seed == 1 && t.player == 0) {
            if (auto map = Table::Map::GetTableMap(t.level)) {
                for (const auto& s : FindStallingBricks(*map, Table::Map::ResourceName(t.level))) {
                    WriteAll(fd, engine::Format("S %d %s\n", t.level, s.c_str()));
                }
            }
        }
    }
    ShutDownGame();
    _exit(0);
}

// Everything the parent learned from the workers. Any entry in `errors` makes the whole run fail,
// even when no level did.
struct Collected {
    VerifyRunsByLevel runs;
    std::map<int, std::vector<std::string>> stalls;
    std::vector<std::string> errors;
};

// Parses one line without its newline. The field order must match RunLine.
void TakeLine(const std::string& line, Collected& out) {
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "R") {
        VerifyRun r;
        in >> r.level >> r.seed >> r.player >> r.result >> r.shots >> r.stars >> r.lowestRow >> r.simSeconds >>
            r.wallSeconds;
        if (r.result == "-") r.result.clear();
        // Runs of one level and player may come from different workers and are stored in order of
        // arrival, not of seed. The code that uses them takes counts, sums, medians and extremes,
        // for which the order does not matter.
        out.runs[{r.level, r.player}].push_back(r);
    } else if (tag == "S") {
        int level = 0;
        in >> level;
        std::string rest;
        // The stall text may contain spaces, so the rest of the line is taken whole after skipping
        // the separator.
        std::getline(in >> std::ws, rest);
        out.stalls[level].push_back(rest);
    } else if (!line.empty()) {
        // Drops the two-character "E " prefix. The min keeps substr from throwing on a line
        // shorter than that.
        out.errors.push_back(line.substr(std::min<std::size_t>(2, line.size())));
    }
}

// Starts the workers and gathers their lines as they come (a full pipe would stall a worker).
Collected RunWorkers(const CommandLine& options, const std::vector<Task>& tasks, int jobs,
                     const std::vector<AutoPlayerSkill>& skills) {
    Collected out;
    std::vector<pollfd> fds;
    std::vector<pid_t> pids;
    std::vector<std::string> partial;
    // Unflushed stdio output would be copied into every child by fork and could be printed again
    // from there.
    std::fflush(nullptr);
    for (int job = 0; job < jobs; ++job) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFd[0]);
            // A worker inherits the read ends of the workers started before it. Left open, they
            // would keep those pipes looking as if they still had a reader after the parent closed
            // its own end.
            for (const pollfd& p : fds) close(p.fd);
            Work(options, tasks, job, jobs, pipeFd[1], skills);
        }
        // The parent must give up its copy of the write end, or read would never report the end of
        // the stream and the loop below would not finish.
        close(pipeFd[1]);
        // A failed start ends the launching, but the workers already running still stride by the
        // full `jobs`. The tasks of the absent workers are therefore not played, and the count
        // check at the end reports it.
        if (pid < 0) {
            close(pipeFd[0]);
            break;
        }
        pids.push_back(pid);
        fds.push_back({pipeFd[0], POLLIN, 0});
        partial.emplace_back();
    }
    std::size_t open = fds.size();
    char buffer[4096];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A finished pipe is marked with fd -1, which poll ignores, rather than erased, so
            // `fds` and `partial` keep matching indexes. POLLHUP is accepted too, since a closed
            // pipe may signal that alone and must still be read to its end.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            // A read can stop in the middle of a line, so text is kept per worker until its
            // newline arrives, and one read may also complete several lines. Whatever a worker
            // sends must end in a newline to be taken.
            partial[i].append(buffer, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = partial[i].find('\n')) != std::string::npos;) {
                TakeLine(partial[i].substr(0, nl), out);
                partial[i].erase(0, nl + 1);
            }
        }
    }
    // Waiting comes after the pipes are drained: a worker blocked on a full pipe could not exit.
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            out.errors.push_back(
                engine::Format("worker %d ended abnormally (status %d)", static_cast<int>(pid), status));
        }
    }
    if (pids.size() < static_cast<std::size_t>(jobs)) out.errors.push_back("could not start every worker");
    return out;
}

// Takes a copy because it sorts. For an odd count both indexes name the middle element; for an
// even one they are its two neighbours, so 3, 5, 8, 9 gives 6.5. No values give 0.
double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2.0;
}

// Shots of the cleared games alone, so lost and endless games do not distort the shot figures. The
// size of the list doubles as the number of clears.
std::vector<int> ClearShots(const std::vector<VerifyRun>& runs) {
    std::vector<int> shots;
    for (const auto& r : runs) {
        if (r.result == "CLEAR") shots.push_back(r.shots);
    }
    return shots;
}

}  // namespace

std::string VerifyCsvHeader() {
    return "level,player,seeds,clears,clear_rate,median_shots,worst_shots,mean_stars,lowest_row,sim_seconds,"
           "wall_seconds,fewest_shots,three_star_clears";
}

// The values must stay in the order of VerifyCsvHeader. "seeds" is the number of games that came
// back, not the number asked for. Four clears in 6, 8, 9 and 12 shots out of five games give a
// rate of 0.80, a median of 8.5, a worst of 12 and a fewest of 6. Without clears the rate, shot
// and star averages are 0 rather than a division by zero.
std::string VerifyCsvRow(const std::vector<VerifyRun>& runs, const std::string& player) {
    const std::vector<int> shots = ClearShots(runs);
    int stars = 0, threeStars = 0, lowest = ConstData::mapY;
    double sim = 0, wall = 0;
    for (const auto& r : runs) {
        stars += r.stars;
        threeStars += r.stars == 3 ? 1 : 0;
        lowest = std::min(lowest, r.lowestRow);
        sim += r.simSeconds;
        wall += r.wallSeconds;
    }
    const int clears = static_cast<int>(shots.size());
    const int n = static_cast<int>(runs.size());
    return engine::Format("%d,%s,%d,%d,%.2f,%.1f,%d,%.2f,%d,%.1f,%.3f,%d,%d", runs.empty() ? 0 : runs[0].level,
                          player.c_str(), n, clears, n > 0 ? static_cast<double>(clears) / n : 0.0, Median(shots),
                          shots.empty() ? 0 : *std::max_element(shots.begin(), shots.end()),
                          clears > 0 ? static_cast<double>(stars) / clears : 0.0, lowest, sim, wall,
                          shots.empty() ? 0 : *std::min_element(shots.begin(), shots.end()), threeStars);
}

// Expects the runs of one level and one player; the level number is read from the first run. An
// empty list is a failure in itself, so a level whose games all got lost can't pass unnoticed.
std::vector<std::string> VerifyFailures(const std::vector<VerifyRun>& runs, const VerifyGoals& goals,
                                        const std::vector<std::string>& stalls) {
    std::vector<std::string> why = stalls;
    if (runs.empty()) return {"no game was played"};
    const int level = runs[0].level;
    const std::vector<int> shots = ClearShots(runs);
    int unplayable = 0, endless = 0;
    for (const auto& r : runs) {
        if (r.result.empty()) ++unplayable;
        if (r.result == "LIMIT") ++endless;
    }
    if (unplayable > 0) why.push_back("the level could not be played");
    if (endless > 0) {
        why.push_back(engine::Format("%d of %d games were still going after %d shots (a stalled board?)", endless,
                                     static_cast<int>(runs.size()), kMaxShots));
    }
    // The expert must win with the starting balls in at least four games of five.
    const int needed = (4 * goals.seeds + 4) / 5;
    // The need is four fifths of the seeds rounded up: 5 seeds need 4 clears, 6 need 5, 1 needs 1.
    // It is based on the seeds asked for, so a game lost to a crash counts against the expert.
    if (goals.expert && static_cast<int>(shots.size()) < needed) {
        why.push_back(engine::Format("the expert cleared %d of %d games, needs %d", static_cast<int>(shots.size()),
                                     static_cast<int>(runs.size()), needed));
    }
    // With the limits above, a clear in 3 shots is reported for level 11 but accepted for level
    // 10. One such game among the seeds is enough.
    if (goals.person && level > kTeachingLevels && !shots.empty() &&
        *std::min_element(shots.begin(), shots.end()) <= kFewestShots) {
        why.push_back(engine::Format("cleared in %d shots", *std::min_element(shots.begin(), shots.end())));
    }
    return why;
}

// Reports a better player who did not win strictly more games, so a tie counts as a failure. Wins
// are compared as counts, not rates, which presumes that both played the same number of games.
std::vector<std::string> VerifyRanking(const std::vector<VerifyRun>& better, const std::string& betterName,
                                       const std::vector<VerifyRun>& worse, const std::string& worseName,
                                       double ceiling) {
    const int won = static_cast<int>(ClearShots(better).size());
    const int lost = static_cast<int>(ClearShots(worse).size());
    if (better.empty() || worse.empty() || won > lost) return {};
    // Near the top there is little room to be better, so a tie is forgiven. With a ceiling of 0.9
    // and 5 games the bar is 4.5: 5 wins against 5 pass, 4 against 4 are reported.
    if (static_cast<double>(won) >= ceiling * static_cast<double>(better.size())) return {};
    return {engine::Format("%s cleared %d of %d games, no more than %s's %d of %d", betterName.c_str(), won,
                           static_cast<int>(better.size()), worseName.c_str(), lost, static_cast<int>(worse.size()))};
}

namespace {

// The map is ordered by level, then player, so the walk starts at the first entry of level `from`
// and stops past `to`, skipping other players on the way.
std::vector<VerifyRun> BandRuns(const VerifyRunsByLevel& runs, int from, int to, int player) {
    std::vector<VerifyRun> band;
    for (auto it = runs.lower_bound({from, 0}); it != runs.end() && it->first.first <= to; ++it) {
        if (it->first.second == player) band.insert(band.end(), it->second.begin(), it->second.end());
    }
    return band;
}

// Prints every band where a better player did not beat a worse one; returns how many.
int ReportBandRankings(const VerifyRunsByLevel& runs, const std::vector<std::string>& players) {
    int failed = 0;
    for (const auto& [better, worse] : kBandRankings) {
        const auto b = std::find(players.begin(), players.end(), better);
        const auto w = std::find(players.begin(), players.end(), worse);
        // A ranking is tested only when both of its players took part in this run. Bands without
        // games stay quiet, because VerifyRanking returns nothing for an empty side.
        if (b == players.end() || w == players.end()) continue;
        for (const auto& [from, to] : kBands) {
            const auto why =
                VerifyRanking(BandRuns(runs, from, to, static_cast<int>(b - players.begin())), better,
                              BandRuns(runs, from, to, static_cast<int>(w - players.begin())), worse, kBandCeiling);
            for (const auto& line : why) std::fprintf(stderr, "brickfall: levels %d-%d: %s\n", from, to, line.c_str());
            failed += why.empty() ? 0 : 1;
        }
    }
    return failed;
}

}  // namespace

// One row per band that has games. The rate and the median shots take 11 + 1 + 4 characters,
// matching the 16 of the heading and of the "-" for a player without games.
std::string VerifyBandTable(const VerifyRunsByLevel& runs, const std::vector<std::string>& players) {
    std::string out = engine::Format("%-10s", "levels");
    for (const auto& p : players) out += engine::Format(" %16s", (p + " rate/shots").c_str());
    out += "\n";
    for (const auto& [from, to] : kBands) {
        std::string line = engine::Format("%-10s", engine::Format("%d-%d", from, to).c_str());
        bool any = false;
        for (std::size_t p = 0; p < players.size(); ++p) {
            const std::vector<VerifyRun> band = BandRuns(runs, from, to, static_cast<int>(p));
            if (band.empty()) {
                line += engine::Format(" %16s", "-");
                continue;
            }
            any = true;
            const std::vector<int> shots = ClearShots(band);
            line += engine::Format(" %11.2f %4.0f",
                                   static_cast<double>(shots.size()) / static_cast<double>(band.size()), Median(shots));
        }
        if (any) out += line + "\n";
    }
    return out;
}

// Returns 2 for an unknown player name, before any process is started, 1 when a level, a band or a
// worker failed, and 0 otherwise.
int RunVerifyLevels(const CommandLine& options) {
    const std::vector<std::string> players = SplitPlayers(options.player.empty() ? "expert" : options.player);
    std::vector<AutoPlayerSkill> skills;
    for (const auto& name : players) {
        const auto skill = AutoPlayerSkill::Named(name);
        if (!skill) {
            std::fprintf(stderr, "brickfall: --player does not know '%s'\n", name.c_str());
            return 2;
        }
        skills.push_back(*skill);
    }
    const int seeds = options.seeds.value_or(5);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    const int jobs = options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    std::vector<Task> tasks;
    for (int level = options.verifyFrom; level <= options.verifyTo; ++level) {
        for (int p = 0; p < static_cast<int>(players.size()); ++p) {
            for (int seed = 1; seed <= seeds; ++seed) tasks.push_back({level, seed, p});
        }
    }
    const auto started = std::chrono::steady_clock::now();
    // More workers than tasks would start the game for nothing: 8 jobs for 3 tasks become 3
    // workers.
    const Collected got = RunWorkers(options, tasks, std::clamp(jobs, 1, static_cast<int>(tasks.size())), skills);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Returns a reference, so an absent entry needs a lasting empty list to refer to.
    // VerifyFailures then reports that no game was played.
    auto runsOf = [&](int level, int p) -> const std::vector<VerifyRun>& {
        static const std::vector<VerifyRun> kNone;
        const auto it = got.runs.find({level, p});
        return it != got.runs.end() ? it->second : kNone;
    };
    // Gives players.size() for a name that is not in this run; the ranking loop tests for that
    // before using the index.
    auto indexOf = [&](const std::string& name) {
        return static_cast<int>(std::find(players.begin(), players.end(), name) - players.begin());
    };
    std::printf("%s\n", VerifyCsvHeader().c_str());
    int failed = 0;
    for (int level = options.verifyFrom; level <= options.verifyTo; ++level) {
        const auto stalls = got.stalls.find(level);
        std::vector<std::string> why = stalls != got.stalls.end() ? stalls->second : std::vector<std::string>{};
        for (int p = 0; p < static_cast<int>(players.size()); ++p) {
            const auto& mine = runsOf(level, p);
            if (!mine.empty()) std::printf("%s\n", VerifyCsvRow(mine, players[static_cast<std::size_t>(p)]).c_str());
            const std::string& name = players[static_cast<std::size_t>(p)];
            // Random angles may be lucky once: the few-shots rule is for people.
            const VerifyGoals goals{name == "expert", seeds, name != "expert" && name != "random"};
            // The stalls are already at the head of `why`, so none are passed here; otherwise each
            // player would repeat them.
            for (auto& w : VerifyFailures(mine, goals, {})) {
                why.push_back(players[static_cast<std::size_t>(p)] + ": " + w);
            }
        }
        for (const auto& [better, worse] : kLevelRankings) {
            const int b = indexOf(better), w = indexOf(worse);
            if (b == static_cast<int>(players.size()) || w == static_cast<int>(players.size())) continue;
            for (auto& r : VerifyRanking(runsOf(level, b), better, runsOf(level, w), worse)) why.push_back(r);
        }
        // Counts levels, not reasons: three complaints about one level add 1. Failing bands are
        // added afterwards, so the final figure is the sum of both.
        if (!why.empty()) ++failed;
        for (const auto& w : why) std::fprintf(stderr, "brickfall: level %d: %s\n", level, w.c_str());
    }
    failed += ReportBandRankings(got.runs, players);
    for (const auto& e : got.errors) std::fprintf(stderr, "brickfall: %s\n", e.c_str());
    std::fprintf(stderr, "%s", VerifyBandTable(got.runs, players).c_str());
    std::fprintf(stderr, "brickfall: verified levels %d-%d x %d seeds (%s) in %.1f s wall on %d jobs; %d failing\n",
                 options.verifyFrom, options.verifyTo, seeds,
                 options.player.empty() ? "expert" : options.player.c_str(), wall, jobs, failed);
    return failed == 0 && got.errors.empty() ? 0 : 1;
}

}  // namespace brickfall
