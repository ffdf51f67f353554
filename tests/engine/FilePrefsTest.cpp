/*
 * Exercises the preference store on real folders: one FilePrefs sets values and flushes them to
 * prefs.json, and another opened on the same folder shows what reached the disk. Loading happens
 * in the constructor, which tries the main file, then prefs.json.bak, then starts empty, so the
 * tests damage files first and construct afterwards. A file that cannot be used is moved aside
 * under a .corrupt- name. Failing flushes are provoked through AtomicFile::FailTempsForTest or by
 * putting something in the way, and the values must stay in memory for a later flush.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FilePrefs.h"

namespace fs = std::filesystem;
using engine::FilePrefs;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Finds files whose name starts with the given name followed at once by ".corrupt-". Asking for
// prefs.json therefore does not count copies of prefs.json.bak.
std::vector<fs::path> CorruptCopies(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (e.path().filename().string().rfind(name + ".corrupt-", 0) == 0) out.push_back(e.path());
    }
    return out;
}

// Collects error lines while a test runs (the log is silenced in tests otherwise).
class LogCapture {
public:
    LogCapture() {
        // The current output function has to be saved before it is replaced, or the destructor
        // could not put it back.
        SDL_LogGetOutputFunction(&m_prevFn, &m_prevData);
        SDL_LogSetOutputFunction(&LogCapture::Collect, this);
        engine::SetLogEnabled(true);
    }
    // SDL holds a pointer to this object as its callback data, so the old function must be back in
    // place before the object is gone.
    ~LogCapture() {
        engine::SetLogEnabled(false);
        SDL_LogSetOutputFunction(m_prevFn, m_prevData);
    }
    std::vector<std::string> lines;

private:
    // Static because SDL takes a plain function pointer; the object comes back through self. Lines
    // of other priorities are dropped, so warnings do not disturb the counts.
    static void Collect(void* self, int, SDL_LogPriority priority, const char* message) {
        if (priority == SDL_LOG_PRIORITY_ERROR) static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction m_prevFn = nullptr;
    void* m_prevData = nullptr;
};

}  // namespace

// Gives each test its own empty folder and the paths of the files the store keeps there. Opening
// several FilePrefs on Dir() in turn stands in for restarts of the game.
class FilePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEnabled(false);
        static int counter = 0;
        // The process id separates parallel runs and the counter separates the tests within one
        // process.
        m_dir = fs::temp_directory_path() /
                ("brickfall-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string Dir() const { return m_dir.string(); }
    fs::path Main() const { return m_dir / "prefs.json"; }
    fs::path Bak() const { return m_dir / "prefs.json.bak"; }
    fs::path Tmp() const { return m_dir / "prefs.json.tmp"; }

    // Two successful flushes: main holds {level:2, name:"second"}, bak {level:1, name:"first"}.
    void TwoFlushes() {
        FilePrefs p(Dir());
        p.SetInt("level", 1);
        p.SetString("name", "first");
        ASSERT_TRUE(p.Flush());
        p.SetInt("level", 2);
        p.SetString("name", "second");
        ASSERT_TRUE(p.Flush());
    }

    fs::path m_dir;
};

TEST_F(FilePrefsTest, ValuesSurviveAcrossInstances) {
    {
        // This instance is gone before q opens, so what q returns can only come from the file.
        FilePrefs p(Dir());
        EXPECT_EQ(p.LoadedFrom(), FilePrefs::Source::Empty);
        p.SetString("userData", R"({"gem":120,"name":"Ann"})");
        p.SetInt("TermEU", 1);
        p.SetInt("min", INT_MIN);
        p.SetInt("max", INT_MAX);
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        // The same key changes kind before the flush; the later text must replace the number, not
        // sit beside it.
        p.SetInt("retyped", 5);
        p.SetString("retyped", "now text");
        ASSERT_TRUE(p.Flush());
    }
    FilePrefs q(Dir());
    EXPECT_EQ(q.LoadedFrom(), FilePrefs::Source::Main);
    EXPECT_EQ(q.GetString("userData", ""), R"({"gem":120,"name":"Ann"})");
    EXPECT_EQ(q.GetInt("TermEU", 0), 1);
    EXPECT_EQ(q.GetInt("min", 0), INT_MIN);
    EXPECT_EQ(q.GetInt("max", 0), INT_MAX);
    EXPECT_FALSE(q.HasKey("gone"));
    EXPECT_EQ(q.GetString("retyped", "d"), "now text");
    // The wrong kind, or a missing key, gives the default.
    EXPECT_EQ(q.GetInt("retyped", 7), 7);
    EXPECT_EQ(q.GetString("TermEU", "d"), "d");
    EXPECT_EQ(q.GetInt("missing", -3), -3);
}

TEST_F(FilePrefsTest, EachFlushKeepsThePreviousGoodFileAsBackup) {
    TwoFlushes();
    // The false argument turns exceptions off: bad JSON gives a discarded value, which the
    // is_object check then catches.
    const auto bak = nlohmann::json::parse(ReadText(Bak()), nullptr, false);
    ASSERT_TRUE(bak.is_object());
    EXPECT_EQ(bak["level"], 1);
    EXPECT_EQ(bak["name"], "first");
    EXPECT_FALSE(fs::exists(Tmp()));
}

TEST_F(FilePrefsTest, UnflushedValuesAreNotOnDisk) {
    FilePrefs p(Dir());
    p.SetInt("a", 1);
    // Opened while p still holds the value in memory without having flushed it.
    FilePrefs q(Dir());
    EXPECT_FALSE(q.HasKey("a"));
}

TEST_F(FilePrefsTest, LeftoverTempFileFromATornWriteIsIgnoredAndReplaced) {
    TwoFlushes();
    // One leftover is cut short and the other is complete, valid JSON. Even the valid one must not
    // be read, so level stays 2 and never becomes 99.
    for (const char* leftover : {R"({"level":99,"na)", R"({"level":99})"}) {
        SCOPED_TRACE(leftover);
        WriteText(Tmp(), leftover);
        FilePrefs p(Dir());
        EXPECT_EQ(p.LoadedFrom(), FilePrefs::Source::Main);
        EXPECT_EQ(p.GetInt("level", 0), 2);
        p.SetInt("extra", 1);
        ASSERT_TRUE(p.Flush());
        EXPECT_FALSE(fs::exists(Tmp()));
        EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 2);
    }
}

TEST_F(FilePrefsTest, TruncatedMainFallsBackToTheBackupWithNothingFlushedLost) {
    TwoFlushes();
    // A third flush torn by power loss: main already moved to bak, the new main only half written.
    fs::rename(Main(), Bak());
    WriteText(Main(), R"({"level": 3, "name": "thi)");
    // The rename put the second flush into the backup, so the fallback yields level 2 and not 1.
    FilePrefs p(Dir());
    EXPECT_EQ(p.LoadedFrom(), FilePrefs::Source::Backup);
    EXPECT_EQ(p.GetInt("level", 0), 2);  // everything of the flushes that reported success
    EXPECT_EQ(p.GetString("name", ""), "second");
    const auto aside = CorruptCopies(m_dir, "prefs.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), R"({"level": 3, "name": "thi)");  // kept, not deleted
    // Moving the damaged file aside leaves its name free.
    EXPECT_FALSE(fs::exists(Main()));

    // The next flush writes a fresh main and leaves the good backup alone.
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(FilePrefs(Dir()).LoadedFrom(), FilePrefs::Source::Main);
    // There was no main file to turn into a backup at that flush, so the backup still holds level
    // 2.
    EXPECT_EQ(nlohmann::json::parse(ReadText(Bak()), nullptr, false)["level"], 2);
}

TEST_F(FilePrefsTest, UnreadableMainIsMovedAsideLoggedAndTheBackupUsed) {
    // The array and the bare string are well-formed JSON but not objects of keys and values, so
    // they count as unusable too. The last entry fails on its trailing comma.
    const char* garbage[] = {"", "\x01\x02 not json at all", "[1, 2, 3]", "\"just text\"", "{\"a\": 1,}"};
    for (const char* text : garbage) {
        SCOPED_TRACE(text);
        // Wiped each round, or the copies set aside in earlier rounds would add to the count
        // below.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        TwoFlushes();
        WriteText(Main(), text);
        // Must be in place before the FilePrefs below, since the constructor does the loading and
        // logs the error.
        LogCapture log;
        FilePrefs p(Dir());
        EXPECT_EQ(p.LoadedFrom(), FilePrefs::Source::Backup);
        // Only the main file was overwritten, so the backup is the one from the first flush, with
        // level 1.
        EXPECT_EQ(p.GetInt("level", 0), 1);
        ASSERT_EQ(CorruptCopies(m_dir, "prefs.json").size(), 1u);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(Main().string()), std::string::npos);
        EXPECT_NE(log.lines[0].find(".corrupt-"), std::string::npos);
    }
}

TEST_F(FilePrefsTest, GarbageInBothStartsEmptyAndKeepsBothCopies) {
    TwoFlushes();
    WriteText(Main(), "{{{{");
    // With the backup damaged as well there is nothing to fall back to; each file is set aside
    // under its own name.
    WriteText(Bak(), "\xff\xfe garbage");
    FilePrefs p(Dir());
    EXPECT_EQ(p.LoadedFrom(), FilePrefs::Source::Empty);
    EXPECT_FALSE(p.HasKey("level"));
    EXPECT_EQ(CorruptCopies(m_dir, "prefs.json").size(), 1u);
    EXPECT_EQ(CorruptCopies(m_dir, "prefs.json.bak").size(), 1u);
    p.SetInt("level", 7);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 7);
}

TEST_F(FilePrefsTest, NumbersOutsideTheIntRangeGiveTheDefault) {
    // An int ends at 2147483647, so 3000000000 does not fit and must give the default instead of
    // wrapping round. 1.5 gives the default as well and is not cut to 1.
    WriteText(Main(), R"({"big": 3000000000, "neg": -3000000000, "real": 1.5, "ok": 42})");
    FilePrefs p(Dir());
    EXPECT_EQ(p.GetInt("big", -1), -1);
    EXPECT_EQ(p.GetInt("neg", -1), -1);
    EXPECT_EQ(p.GetInt("real", -1), -1);
    EXPECT_EQ(p.GetInt("ok", -1), 42);
}

TEST_F(FilePrefsTest, FailedWriteReturnsFalseAndKeepsTheValuesInMemory) {
    // Root ignores permission bits, so block the write with things in the way instead.
    const fs::path notAFolder = m_dir / "plainfile";
    WriteText(notAFolder, "x");
    // The folder path names a regular file, so no file can be created beneath it.
    FilePrefs nowhere(notAFolder.string());
    nowhere.SetInt("level", 4);
    EXPECT_FALSE(nowhere.Flush());
    EXPECT_EQ(nowhere.GetInt("level", 0), 4);

    TwoFlushes();
    FilePrefs p(Dir());
    p.SetInt("level", 5);
    engine::AtomicFile::FailTempsForTest(1, ENOSPC);  // a full disk
    EXPECT_FALSE(p.Flush());
    // The failed flush must not drop the new value, because the retry below writes it from memory.
    EXPECT_EQ(p.GetInt("level", 0), 5);
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 2);  // the last good file is untouched
    ASSERT_TRUE(p.Flush());                             // the same values, once the way is clear
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 5);
}

// The player's notice words the failure by its cause: only a full disk is helped by freeing space.
TEST_F(FilePrefsTest, AFailedFlushSaysWhyAndASuccessClearsIt) {
    using engine::FlushFailure;
    struct Case {
        int err;
        FlushFailure failure;
    };
    // A used-up quota counts as no space, just like a full disk, and a read-only file system is
    // grouped with missing permission. An I/O error stands for the rest.
    const Case cases[] = {{ENOSPC, FlushFailure::NoSpace},
                          {EDQUOT, FlushFailure::NoSpace},
                          {EROFS, FlushFailure::NotWritable},
                          {EACCES, FlushFailure::NotWritable},
                          {EIO, FlushFailure::Other}};
    TwoFlushes();
    FilePrefs p(Dir());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.err));
        // The error number serves as a value that differs each round, so each flush has something
        // new to write.
        p.SetInt("level", c.err);
        engine::AtomicFile::FailTempsForTest(1, c.err);
        EXPECT_FALSE(p.Flush());
        EXPECT_EQ(p.LastFlushFailure(), c.failure);
        // The forced failure covers one temporary file, so the retry goes through and must reset
        // the reason to None.
        EXPECT_TRUE(p.Flush());
        EXPECT_EQ(p.LastFlushFailure(), FlushFailure::None);
    }
    const fs::path notAFolder = m_dir / "plainfile";
    WriteText(notAFolder, "x");
    FilePrefs nowhere(notAFolder.string());
    nowhere.SetInt("level", 4);
    EXPECT_FALSE(nowhere.Flush());
    EXPECT_EQ(nowhere.LastFlushFailure(), FlushFailure::Other) << "a file where the folder goes is not a full disk";
}

TEST_F(FilePrefsTest, SomethingInPlaceOfTheMainFileFailsTheFlushWithoutLoss) {
    TwoFlushes();
    FilePrefs p(Dir());
    p.SetInt("level", 6);
    // Main moves to bak, then the rename over main fails: a non-empty folder sits at its name.
    fs::rename(Main(), m_dir / "saved-main");
    fs::create_directories(Main() / "blocker");
    EXPECT_FALSE(p.Flush());
    EXPECT_EQ(p.GetInt("level", 0), 6);
    fs::remove_all(Main());
    // Once the folder is gone and the good file is back, the same instance can flush the value it
    // kept.
    fs::rename(m_dir / "saved-main", Main());
    EXPECT_TRUE(p.Flush());
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 6);
}

// A FIFO in place of the file used to hang start-up in open(); other non-files are refused alike.
TEST_F(FilePrefsTest, OnlyRegularFilesAreOpenedAsPreferences) {
    TwoFlushes();
    fs::rename(Main(), m_dir / "good");
    ASSERT_EQ(::mkfifo(Main().c_str(), 0600), 0);
    // The constructor opens the file, so it runs on another thread where a blocked open can be
    // noticed and then released.
    auto opened = std::async(std::launch::async, [this] { return FilePrefs(Dir()).GetInt("level", 0); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening the preferences blocked on a FIFO";
        std::ofstream(Main()) << "{}";  // a writer releases the blocked open
    }
    // The backup holds the first flush, hence 1 and not the 2 of the file renamed to "good".
    EXPECT_EQ(opened.get(), 1) << "the backup is used instead";
    EXPECT_EQ(CorruptCopies(m_dir, "prefs.json").size(), 1u) << "the FIFO is moved aside, not deleted";
}

// The backup is a second name of the good main file, made before the new file is written: the
// main file is never missing, and the old backup's space is free before the temporary is written.
TEST_F(FilePrefsTest, TheBackupIsLinkedBeforeTheNewFileIsWritten) {
    TwoFlushes();
    FilePrefs p(Dir());
    p.SetInt("level", 3);
    // Failing at the temporary stops the flush between its two steps, so the files show what the
    // backup step alone has done.
    engine::AtomicFile::FailTempsForTest(1, ENOSPC);
    EXPECT_FALSE(p.Flush());
    struct stat mainSt {
    }, bakSt{};
    ASSERT_EQ(::stat(Main().c_str(), &mainSt), 0);
    ASSERT_EQ(::stat(Bak().c_str(), &bakSt), 0);
    // The same inode under both names means the backup is a hard link and not a copy. The count of
    // 2 below says that no further name refers to it, so the first flush's file is no longer
    // linked here.
    EXPECT_EQ(mainSt.st_ino, bakSt.st_ino);
    EXPECT_EQ(mainSt.st_nlink, 2u);
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 2);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(FilePrefs(Dir()).GetInt("level", 0), 3);
    // The completed flush put a new file at the main name, while the backup name still leads to
    // the old one with level 2.
    EXPECT_EQ(nlohmann::json::parse(ReadText(Bak()))["level"], 2);
}

TEST_F(FilePrefsTest, OddKeysAndNonAsciiTextRoundTrip) {
    // Keys are names inside one JSON file, so path-like text, quotes and line breaks have to
    // survive as ordinary characters. The last pair gives its lengths, 10 and 3, because a string
    // built from a plain literal would end at the NUL.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"", "empty key"},
        {"with space", "ok"},
        {"quote\"back\\slash", "tab\there"},
        {"new\nline", "line1\nline2"},
        {"../../etc/passwd", "not a path"},
        {"키", "한국어 텍스트"},
        {"ar", "مرحبا بالعالم 123"},
        {"th", "สวัสดีชาวโลก"},
        {"emoji 🎉", "😀👍🏽"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    };
    {
        FilePrefs p(Dir());
        for (const auto& [k, v] : pairs) p.SetString(k, v);
        ASSERT_TRUE(p.Flush());
    }
    FilePrefs q(Dir());
    for (const auto& [k, v] : pairs) EXPECT_EQ(q.GetString(k, "<missing>"), v) << k;
}

TEST_F(FilePrefsTest, InvalidUtf8IsStoredWithReplacementsSoMemoryAndDiskAgree) {
    // Byte e9 announces a three-byte sequence but a space follows, and c3 announces a two-byte one
    // but 28, an opening bracket, follows. Neither is valid UTF-8.
    const std::string bad = "caf\xe9 \xc3\x28";
    FilePrefs p(Dir());
    p.SetString("name", bad);
    // Read before the flush, so the replacement must already show in memory and not first appear
    // after a reload.
    const std::string held = p.GetString("name", "");
    EXPECT_NE(held, bad);
    EXPECT_NE(held.find("\xef\xbf\xbd"), std::string::npos);  // U+FFFD
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(FilePrefs(Dir()).GetString("name", ""), held);
}

TEST_F(FilePrefsTest, OpensInThePlatformPreferenceFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", Dir().c_str(), 1);
    auto p = FilePrefs::OpenPrefPath("BrickfallTest", "Prefs");
    // The environment is restored before the first ASSERT, which leaves the test on failure and
    // would otherwise leak the changed variable into later tests.
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ASSERT_NE(p, nullptr);
    // A prefix test: the folder that was opened has to lie under the redirected data folder.
    EXPECT_EQ(p->Folder().rfind(Dir(), 0), 0u);
    p->SetInt("level", 3);
    ASSERT_TRUE(p->Flush());
    EXPECT_TRUE(fs::exists(p->MainPath()));
}
