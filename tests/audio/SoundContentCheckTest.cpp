#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/SoundContentCheck.h"

namespace {

TEST(SoundContentCheckTest, RenderedResourcesPass) {
    brickfall::ContentReport report;
    CheckSoundContent(BRICKFALL_TEST_RES_DIR, report);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.counts["sound_effects"], 29);
    EXPECT_EQ(report.counts["music_tracks"], 2);
}

TEST(SoundContentCheckTest, NamesEveryMissingOrBrokenClip) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(BRICKFALL_BINARY_DIR) / "sound-check-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "Sounds");
    const fs::path from = fs::path(BRICKFALL_TEST_RES_DIR) / "Sounds";
    for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), dir / "Sounds" / e.path().filename());
    fs::remove(dir / "Sounds" / "Boom.ogg");
    std::ofstream(dir / "Sounds" / "BgmLobby.ogg") << "not a sound file";

    brickfall::ContentReport report;
    CheckSoundContent(dir.string(), report);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[0].find("Sounds/Boom"), std::string::npos);
    EXPECT_NE(report.problems[1].find("Sounds/BgmLobby"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
