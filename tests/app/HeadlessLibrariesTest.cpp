// A headless game never loads SDL nor its companions (they and the libraries behind them were
// most of its start-up); a picture loads what it draws with, and no sound. The dynamic loader
// names every file it maps when LD_DEBUG=files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string LoaderLog(const std::string& args) {
    const std::string command =
        "LD_DEBUG=files SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " BRICKFALL_BINARY_DIR "/brickfall " +
        args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string all;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) all.append(buf, n);
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << all.substr(0, 2000);
    return all;
}

// A file mapped in, not one only asked after (dlopen's RTLD_NOLOAD also prints a file= line).
bool Loads(const std::string& log, const std::string& library) {
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find("file=" + library) != std::string::npos && line.find("generating link map") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

TEST(HeadlessLibraries, OnlyPicturesLoadSdl) {
    const fs::path root = fs::path(BRICKFALL_BINARY_DIR) / "headless-libraries-test";
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string res = " --res-dir " BRICKFALL_TEST_RES_DIR;
    struct Case {
        std::vector<const char*> loads;
        std::vector<const char*> never;
    };
    const std::string shot = "--screenshot " + (root / "shot.png").string() + " --scene game --level 1 --size 90x160";
    const std::vector<std::pair<std::string, Case>> cases = {
        {"--version", {{}, {"libSDL2"}}},
        {"--headless --level 1 --autoplay --max-shots 1" + res, {{}, {"libSDL2"}}},
        {"--headless" + res, {{}, {"libSDL2"}}},
        {shot + res, {{"libSDL2-2.0", "libSDL2_ttf", "libSDL2_image"}, {"libSDL2_mixer"}}},
    };
    for (const auto& [args, c] : cases) {
        SCOPED_TRACE(args);
        const std::string log = LoaderLog(args);
        ASSERT_FALSE(log.empty());
        for (const char* library : c.loads) EXPECT_TRUE(Loads(log, library)) << library;
        for (const char* library : c.never) EXPECT_FALSE(Loads(log, library)) << library;
    }
    fs::remove_all(root);
}
