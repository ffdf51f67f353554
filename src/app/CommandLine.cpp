#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>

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

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    CommandLine& o = r.options;
    auto fail = [&r](std::string why) {
        r.error = std::move(why);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return fail("--level needs a level number");
            if (!ParseNumber(v, n) || n < 1 || n > 1000)
                return fail("--level must be a number from 1 to 1000, not '" + v + "'");
            o.level = n;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) return fail("--seed needs a number");
            if (!ParseNumber(v, s)) return fail("--seed must be a non-negative number, not '" + v + "'");
            o.seed = s;
        } else if (a == "--max-shots") {
            int k = 0;
            if (!value(v)) return fail("--max-shots needs a number");
            if (!ParseNumber(v, k) || k < 1) return fail("--max-shots must be a positive number, not '" + v + "'");
            o.maxShots = k;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name (lobby or game)");
            if (o.scene != "lobby" && o.scene != "game")
                return fail("--scene must be lobby or game, not '" + o.scene + "'");
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs WxH");
            if (!ParseSize(v, o.width, o.height))
                return fail("--size must be WxH with sizes from 1 to 8192, not '" + v + "'");
        } else if (a == "--prefs-dir") {
            if (!value(o.prefsDir) || o.prefsDir.empty()) return fail("--prefs-dir needs a folder");
        } else if (a == "--res-dir") {
            if (!value(o.resDir) || o.resDir.empty()) return fail("--res-dir needs a folder");
        } else {
            return fail("unknown argument '" + a + "' (see README for the command line)");
        }
    }
    if (o.autoplay && !o.headless) return fail("--autoplay runs only with --headless");
    if (o.autoplay && !o.level) return fail("--autoplay needs --level N");
    if (!o.scene.empty() && o.screenshot.empty()) return fail("--scene is only for --screenshot");
    if ((o.width != 0) && o.screenshot.empty()) return fail("--size is only for --screenshot");
    if ((o.seed || o.maxShots) && !o.autoplay) return fail("--seed and --max-shots are only for --autoplay");
    return r;
}

}  // namespace brickfall
