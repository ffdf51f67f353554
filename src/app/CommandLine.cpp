#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "game/bot/ShotChooser.h"
#include "text/LANGUAGE_TYPE.h"

namespace brickfall {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
           h <= 8192;
}

// A switch that stands alone.
struct Flag {
    const char* name;
    bool CommandLine::*field;
};
constexpr Flag kFlags[] = {
    {"--version", &CommandLine::version},
    {"--headless", &CommandLine::headless},
    {"--autoplay", &CommandLine::autoplay},
    {"--color-safe", &CommandLine::colorSafe},
    {"--large-numbers", &CommandLine::largeNumbers},
    {"--check-content", &CommandLine::checkContent},
    {"--mid-shot", &CommandLine::midShot},
};

// An option followed by its value; `read` stores it, or returns why it cannot.
struct Valued {
    const char* name;
    const char* missing;  // said when the value is absent
    std::string (*read)(const std::string& value, CommandLine& o);
};

std::string Quoted(const std::string& v) { return "'" + v + "'"; }

constexpr Valued kValued[] = {
    {"--level", "--level needs a level number",
     [](const std::string& v, CommandLine& o) -> std::string {
         int n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > 1000)
             return "--level must be a number from 1 to 1000, not " + Quoted(v);
         o.level = n;
         return {};
     }},
    {"--seed", "--seed needs a number",
     [](const std::string& v, CommandLine& o) -> std::string {
         std::uint64_t s = 0;
         if (!ParseNumber(v, s)) return "--seed must be a non-negative number, not " + Quoted(v);
         o.seed = s;
         return {};
     }},
    {"--max-shots", "--max-shots needs a number",
     [](const std::string& v, CommandLine& o) -> std::string {
         int k = 0;
         if (!ParseNumber(v, k) || k < 1) return "--max-shots must be a positive number, not " + Quoted(v);
         o.maxShots = k;
         return {};
     }},
    {"--edit", "--edit needs a level number",
     [](const std::string& v, CommandLine& o) -> std::string {
         int n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > 1000) return "--edit must be a number from 1 to 1000, not " + Quoted(v);
         o.edit = n;
         return {};
     }},
    {"--edit-file", "--edit-file needs a file name",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--edit-file needs a file name";
         o.editFile = v;
         return {};
     }},
    {"--record", "--record needs a file name",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--record needs a file name";
         o.record = v;
         return {};
     }},
    {"--replay", "--replay needs a file name",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--replay needs a file name";
         o.replay = v;
         return {};
     }},
    {"--screenshot", "--screenshot needs a file name",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--screenshot needs a file name";
         o.screenshot = v;
         return {};
     }},
    {"--scene", "--scene needs a scene name (lobby or game)",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v != "lobby" && v != "game") return "--scene must be lobby or game, not " + Quoted(v);
         o.scene = v;
         return {};
     }},
    {"--size", "--size needs WxH",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (!ParseSize(v, o.width, o.height)) return "--size must be WxH with sizes from 1 to 8192, not " + Quoted(v);
         return {};
     }},
    {"--safe-area", "--safe-area needs T,B,L,R in pixels",
     [](const std::string& v, CommandLine& o) -> std::string {
         std::array<int, 4> insets{};
         std::size_t from = 0;
         for (std::size_t i = 0; i < insets.size(); ++i) {
             const std::size_t comma = i + 1 < insets.size() ? v.find(',', from) : v.size();
             if (comma == std::string::npos || !ParseNumber(v.substr(from, comma - from), insets[i]) || insets[i] < 0 ||
                 insets[i] > 4096)
                 return "--safe-area must be T,B,L,R in pixels from 0 to 4096, not " + Quoted(v);
             from = comma + 1;
         }
         o.safeArea = insets;
         return {};
     }},
    {"--prefs-dir", "--prefs-dir needs a folder",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--prefs-dir needs a folder";
         o.prefsDir = v;
         return {};
     }},
    {"--tour", "--tour needs a folder",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--tour needs a folder";
         o.tourDir = v;
         return {};
     }},
    {"--lang", "--lang needs a language (EN, KO, JA, ...)",
     [](const std::string& v, CommandLine& o) -> std::string {
         const auto& columns = kLanguageColumns;
         if (std::find(columns.begin(), columns.end(), v) == columns.end())
             return "--lang must be one of the translation table's languages (EN, KO, AR, ...), not " + Quoted(v);
         o.lang = v;
         return {};
     }},
    {"--verify-levels", "--verify-levels needs a range A-B",
     [](const std::string& v, CommandLine& o) -> std::string {
         const auto dash = v.find('-');
         int a = 0, b = 0;
         if (dash == std::string::npos || !ParseNumber(v.substr(0, dash), a) || !ParseNumber(v.substr(dash + 1), b) ||
             a < 1 || b > 1000 || a > b)
             return "--verify-levels must be a range A-B of levels from 1 to 1000, not " + Quoted(v);
         o.verifyLevels = true;
         o.verifyFrom = a;
         o.verifyTo = b;
         return {};
     }},
    {"--seeds", "--seeds needs a number",
     [](const std::string& v, CommandLine& o) -> std::string {
         int k = 0;
         if (!ParseNumber(v, k) || k < 1 || k > 1000)
             return "--seeds must be a number from 1 to 1000, not " + Quoted(v);
         o.seeds = k;
         return {};
     }},
    {"--player", "--player needs a player (new, median, strong, random, expert or casual)",
     [](const std::string& v, CommandLine& o) -> std::string {
         for (const std::string& name : SplitPlayers(v)) {
             if (!AutoPlayerSkill::Named(name)) {
                 return "--player takes new, median, strong, random, expert or casual, comma-separated; not " +
                        Quoted(name);
             }
         }
         o.player = v;
         return {};
     }},
    {"--jobs", "--jobs needs a number",
     [](const std::string& v, CommandLine& o) -> std::string {
         int n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > 256) return "--jobs must be a number from 1 to 256, not " + Quoted(v);
         o.jobs = n;
         return {};
     }},
    {"--res-dir", "--res-dir needs a folder",
     [](const std::string& v, CommandLine& o) -> std::string {
         if (v.empty()) return "--res-dir needs a folder";
         o.resDir = v;
         return {};
     }},
};

// Options that only mean something together with another.
std::string CheckCombination(const CommandLine& o) {
    if (o.autoplay && !o.headless) return "--autoplay runs only with --headless";
    if (o.autoplay && !o.level) return "--autoplay needs --level N";
    if (!o.record.empty() && o.headless && !o.autoplay) return "--record with --headless needs --autoplay";
    if (!o.record.empty() && !o.replay.empty()) return "--record and --replay do not go together";
    if (!o.replay.empty() && (o.autoplay || o.level)) return "--replay takes its level from the file";
    if (!o.replay.empty() && o.seed) return "--replay takes its seed from the file";
    if (!o.scene.empty() && o.screenshot.empty()) return "--scene is only for --screenshot";
    if (o.width != 0 && o.screenshot.empty() && o.tourDir.empty()) return "--size is only for --screenshot and --tour";
    if (!o.lang.empty() && o.tourDir.empty() && o.screenshot.empty())
        return "--lang is only for --tour and --screenshot";
    if (o.midShot && o.screenshot.empty()) return "--mid-shot is only for --screenshot";
    if (o.safeArea && o.headless) return "--safe-area is for a window, --screenshot and --tour, not --headless";
    if (!o.editFile.empty() && !o.edit) return "--edit-file is only for --edit";
    if (o.edit && (o.headless || o.level)) return "--edit opens its own window and level; drop --headless and --level";
    if (o.maxShots && !o.autoplay) return "--max-shots is only for --autoplay";
    if (o.seed && !o.autoplay && o.record.empty()) return "--seed is only for --autoplay and --record";
    if ((o.seeds || o.jobs || !o.player.empty()) && !o.verifyLevels)
        return "--seeds, --player and --jobs are only for --verify-levels";
    return {};
}

}  // namespace

std::vector<std::string> SplitPlayers(const std::string& list) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1) {
        names.push_back(list.substr(from, comma - from));
    }
    names.push_back(list.substr(from));
    return names;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        const auto flag =
            std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return a == f.name; });
        if (flag != std::end(kFlags)) {
            r.options.*(flag->field) = true;
            continue;
        }
        const auto opt =
            std::find_if(std::begin(kValued), std::end(kValued), [&](const Valued& v) { return a == v.name; });
        if (opt == std::end(kValued)) {
            r.error = "unknown argument '" + a + "' (see README for the command line)";
        } else if (i + 1 >= args.size()) {
            r.error = opt->missing;
        } else {
            r.error = opt->read(args[++i], r.options);
        }
    }
    if (r.error.empty()) r.error = CheckCombination(r.options);
    return r;
}

}  // namespace brickfall
