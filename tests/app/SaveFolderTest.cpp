// The preferences folder as other programs and people may leave it: held by another game, or with
// links planted at the names the game writes. Nothing of the player's may be lost, nothing outside
// the folder written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/prefs/FolderLock.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::path(BRICKFALL_BINARY_DIR) / ("save-folder-test-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path Prefs() const { return m_root / "prefs"; }
    GameRun Play(int level) {
        return RunGame("--headless --autoplay --level " + std::to_string(level) +
                       " --res-dir " BRICKFALL_SOURCE_DIR "/resources --prefs-dir " + Prefs().string());
    }

    // Every file of the profile and of its cloud stand-in, by path.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> out;
        for (const fs::path& folder : {Prefs(), m_root / "prefs-cloud"}) {
            if (!fs::exists(folder)) continue;
            for (const auto& e : fs::recursive_directory_iterator(folder)) {
                if (e.is_regular_file()) out[e.path().string()] = FileText(e.path());
            }
        }
        return out;
    }

    fs::path m_root;
};

}  // namespace

// Two games on one folder each stored their own progress over the other's, and both said CLEAR.
TEST_F(SaveFolderTest, ASecondGameOnAHeldFolderSaysSoAndWritesNothing) {
    std::string error;
    bool heldElsewhere = false;
    auto held = engine::FolderLock::Take(Prefs().string(), &error, &heldElsewhere);
    ASSERT_NE(held, nullptr) << error;

    const GameRun second = Play(1);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(CountLines(second.lines, "another Brickfall is running on the preferences folder"), 1);
    EXPECT_EQ(CountLines(second.lines, "\"result\":"), 0) << "nothing played that could not be kept";
    EXPECT_FALSE(fs::exists(Prefs() / "prefs.json"));

    // Once the folder is free again, the game plays and keeps its progress.
    held.reset();
    const GameRun after = Play(1);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_NE(FileText(Prefs() / "prefs.json").find(R"({\"level\":1,\"star\":3,\"state\":2,\"bestScore\":)"),
              std::string::npos);
}

// A link planted at any name the game writes (its temporaries, the backup, the analytics logs, the
// cloud stand-in's files) used to carry the write into the file it points to.
TEST_F(SaveFolderTest, LinksPlantedAtEveryWrittenNameLeaveTheirTargetsAlone) {
    const fs::path cloud = m_root / "prefs-cloud";
    const std::vector<fs::path> names = {
        Prefs() / "prefs.json.tmp",           Prefs() / "prefs.json.bak.new",      Prefs() / "prefs.json.bak",
        Prefs() / "analytics/progress.jsonl", Prefs() / "analytics/event.jsonl",   Prefs() / "analytics/engine.jsonl",
        cloud / "achievements.json.tmp",      cloud / "achievements.json.bak.new", cloud / "achievements.json",
    };
    fs::create_directories(Prefs() / "analytics");
    fs::create_directories(cloud);
    fs::create_directories(m_root / "outside");
    std::vector<fs::path> targets;
    for (std::size_t i = 0; i < names.size(); ++i) {
        targets.push_back(m_root / "outside" / ("file" + std::to_string(i)));
        std::ofstream(targets.back()) << "outside " << i << "\n";
        fs::create_symlink(targets.back(), names[i]);
    }
    for (int level : {1, 2}) {
        const GameRun run = Play(level);
        EXPECT_EQ(CountLines(run.lines, "\"result\":\"CLEAR\""), 1) << "level " << level;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(FileText(targets[i]), "outside " + std::to_string(i) + "\n") << "written through " << names[i];
    }
    EXPECT_NE(FileText(Prefs() / "prefs.json").find(R"({\"level\":2,\"star\":)"), std::string::npos)
        << "the progress itself is kept";
}

// A replay played with --prefs-dir used to spend the profile's items, credit gems and record its
// level as won; it plays on a copy now.
TEST_F(SaveFolderTest, AReplayLeavesTheProfileItPlaysOnAsItWas) {
    const fs::path replay = m_root / "level1.json";
    ASSERT_EQ(RunGame("--headless --autoplay --level 1 --record " + replay.string()).exitCode, 0);
    ASSERT_EQ(Play(2).exitCode, 0);  // a profile of some play, level 1 not won
    const auto before = Files();
    ASSERT_EQ(before.count((Prefs() / "prefs.json").string()), 1u);

    const GameRun watched = RunGame("--headless --replay " + replay.string() +
                                    " --res-dir " BRICKFALL_SOURCE_DIR "/resources --prefs-dir " + Prefs().string());
    EXPECT_EQ(watched.exitCode, 0);
    EXPECT_EQ(CountLines(watched.lines, "\"result\":\"CLEAR\""), 1);
    EXPECT_EQ(Files(), before);
}
