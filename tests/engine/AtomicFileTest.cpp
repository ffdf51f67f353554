// Every file the game writes goes through AtomicFile: nothing planted at a name is written
// through, a failed write is reported, and a read never blocks or swallows a file without bound.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <tuple>

#include "engine/prefs/AtomicFile.h"
#include "support/FileText.h"

namespace fs = std::filesystem;
using engine::AtomicFile;

namespace {

// Gives each test a folder with one file, "outside", whose text changes only if a write has
// followed a link to it. Target() is the name under test and does not exist at the start.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, hence the removal before each.
        m_dir = fs::temp_directory_path() / ("brickfall-atomic-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        std::ofstream(Outside()) << "outside";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path Outside() const { return m_dir / "outside"; }
    fs::path Target() const { return m_dir / "file.json"; }
    fs::path m_dir;
};

}  // namespace

TEST_F(AtomicFileTest, AnythingButAFileAtTheFinalNameIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*plant)(const fs::path& at, const fs::path& outside);
    };
    const Case cases[] = {
        {"a link to a file", [](const fs::path& at, const fs::path& o) { fs::create_symlink(o, at); }},
        {"a dangling link", [](const fs::path& at, const fs::path& o) { fs::create_symlink(o.string() + "-no", at); }},
        {"a FIFO", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself and not the file it points to, and does nothing in the first
        // round, when the name is still free.
        fs::remove(Target());
        c.plant(Target(), Outside());
        EXPECT_FALSE(AtomicFile::Replace(Target().string(), "new"));
        EXPECT_NE(AtomicFile::LastError().find("in its place"), std::string::npos) << AtomicFile::LastError();
        EXPECT_EQ(FileText(Outside()), "outside");
        // The dangling link points to this name, so a write that followed it would have created
        // the file.
        EXPECT_FALSE(fs::exists(m_dir / "outside-no"));
        // is_symlink looks at the link and not at its target, so it holds for the dangling link
        // too.
        EXPECT_TRUE(fs::is_symlink(Target()) || fs::is_fifo(Target())) << "what was there is still there";
        for (const auto& e : fs::directory_iterator(m_dir)) {
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "temporary left behind";
        }
    }
    // With the name free the same call succeeds, which shows that the refusals came from what was
    // planted there.
    fs::remove(Target());
    ASSERT_TRUE(AtomicFile::Replace(Target().string(), "new"));
    EXPECT_EQ(FileText(Target()), "new");
}

TEST_F(AtomicFileTest, AppendsNeverGoThroughALinkOrIntoAFifo) {
    fs::create_symlink(Outside(), Target());
    EXPECT_FALSE(AtomicFile::Append(Target().string(), "line\n"));
    EXPECT_EQ(FileText(Outside()), "outside");
    fs::remove(Target());
    // Opening a FIFO for writing normally waits until someone opens it for reading, and nobody
    // does here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(Target().c_str(), 0600), 0);
    EXPECT_FALSE(AtomicFile::Append(Target().string(), "line\n")) << "and does not wait for a reader";
    fs::remove(Target());
    // The first append creates the file and the second adds to its end.
    ASSERT_TRUE(AtomicFile::Append(Target().string(), "a\n"));
    ASSERT_TRUE(AtomicFile::Append(Target().string(), "b\n"));
    EXPECT_EQ(FileText(Target()), "a\nb\n");
}

TEST_F(AtomicFileTest, AFailedTemporaryIsReportedAndTheOldFileKept) {
    ASSERT_TRUE(AtomicFile::Replace(Target().string(), "old"));
    // Makes the next temporary file fail as if the disk were full; the old file must survive
    // because the new text never gets as far as its name.
    AtomicFile::FailTempsForTest(1, ENOSPC);
    EXPECT_FALSE(AtomicFile::Replace(Target().string(), "new"));
    EXPECT_EQ(AtomicFile::LastError(), std::strerror(ENOSPC));
    EXPECT_EQ(FileText(Target()), "old");
}

TEST_F(AtomicFileTest, OnlyRegularFilesWithinTheCapAreRead) {
    // 2048 bytes is exactly the cap of the first case, so the limit is inclusive, and twice the
    // cap of the second.
    std::ofstream(Target()) << std::string(2048, 'x');
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* what;
        fs::path path;
        std::size_t cap;
        AtomicFile::ReadResult result;
        const char* says;
    };
    const Case cases[] = {
        {"a file within the cap", Target(), 2048, AtomicFile::ReadResult::Ok, ""},
        {"a file over the cap", Target(), 1024, AtomicFile::ReadResult::TooBig, "it is over 1 KiB"},
        {"a folder", m_dir, 1024, AtomicFile::ReadResult::Unreadable, "it is a folder"},
        {"a FIFO", m_dir / "fifo", 1024, AtomicFile::ReadResult::Unreadable, "it is not a regular file"},
        {"nothing", m_dir / "none", 1024, AtomicFile::ReadResult::Missing, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs on a thread of its own so that a read stuck on the FIFO shows up as a timeout
        // below.
        auto read = std::async(std::launch::async, [&c] {
            std::string text;
            const AtomicFile::ReadResult result = AtomicFile::ReadAll(c.path.string(), text, c.cap);
            // LastError is fetched on the reading thread right after the read, which is correct
            // whether the message is kept per thread or for the whole process.
            return std::make_tuple(result, text.size(),
                                   result == AtomicFile::ReadResult::Ok ? "" : AtomicFile::LastError());
        });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the read blocked";
        const auto [result, size, says] = read.get();
        EXPECT_EQ(result, c.result);
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
        // A refused read must leave the text empty, even for the file over the cap, rather than
        // hand back its first part.
        EXPECT_EQ(size, result == AtomicFile::ReadResult::Ok ? 2048u : 0u);
    }
}
