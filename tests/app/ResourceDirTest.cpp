#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Modes.h"

namespace {

namespace fs = std::filesystem;

// A prefix laid out like a build tree, an install, both or neither.
class ResourceDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_prefix = fs::temp_directory_path() / ("bf_resdir_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_prefix);
        fs::create_directories(m_prefix / "bin");
    }
    void TearDown() override { fs::remove_all(m_prefix); }

    // The executable's folder as SDL_GetBasePath gives it: absolute, with a trailing slash.
    std::string ExeDir() const { return (m_prefix / "bin").string() + "/"; }

    fs::path m_prefix;
};

struct Layout {
    const char* name;
    bool beside;     // bin/resources
    bool installed;  // share/brickfall
    const char* expected;
};

TEST_F(ResourceDirTest, FindsTheFolderOfEachLayout) {
    const Layout layouts[] = {
        {"build tree", true, false, "bin/resources"},
        {"install", false, true, "share/brickfall"},
        // A build folder that also holds an install keeps using its own fresh copy.
        {"both", true, true, "bin/resources"},
        // Nothing found: the beside path, so the content check names where it looked.
        {"neither", false, false, "bin/resources"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        fs::remove_all(m_prefix / "bin/resources");
        fs::remove_all(m_prefix / "share");
        if (l.beside) fs::create_directories(m_prefix / "bin/resources");
        if (l.installed) fs::create_directories(m_prefix / "share/brickfall");
        EXPECT_EQ(fs::path(brickfall::FindResourceDir(ExeDir())), m_prefix / l.expected);
    }
}

TEST_F(ResourceDirTest, AFileNamedLikeTheFolderIsNotTheFolder) {
    fs::create_directories(m_prefix / "share/brickfall");
    std::ofstream(m_prefix / "bin/resources") << "not a folder";
    EXPECT_EQ(fs::path(brickfall::FindResourceDir(ExeDir())), m_prefix / "share/brickfall");
}

}  // namespace
