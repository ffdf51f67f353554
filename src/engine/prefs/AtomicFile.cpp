#include "engine/prefs/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Clock.h"

namespace engine {
namespace {

thread_local int t_lastErrno = 0;
thread_local std::string t_lastProblem;
std::atomic<int> g_tempSerial{0};
std::atomic<int> g_failTemps{0};
std::atomic<int> g_failTempErrno{0};

bool Fail() {
    t_lastErrno = errno;
    t_lastProblem.clear();
    return false;
}

bool FailWith(const std::string& problem) {
    t_lastProblem = problem;
    return false;
}

std::string UtcStamp() {
    const std::time_t secs = static_cast<std::time_t>(Clock::Now().unixMicros / 1000000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A name beside `finalPath` no other writer in this folder uses: the process and a serial.
std::string NextTempName(const std::string& finalPath, const char* kind) {
    return finalPath + kind + std::to_string(::getpid()) + "-" + std::to_string(++g_tempSerial);
}

bool WriteWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file, never one that exists and never through a link; -1 after a few tries.
int CreateNew(const std::string& finalPath, std::string& temp) {
    if (g_failTemps.load() > 0) {
        --g_failTemps;
        errno = g_failTempErrno.load();
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = NextTempName(finalPath, ".tmp-");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string OverCap(std::size_t maxBytes) {
    return maxBytes >= (1u << 20) ? "it is over " + std::to_string(maxBytes >> 20) + " MiB"
                                  : "it is over " + std::to_string(maxBytes >> 10) + " KiB";
}

}  // namespace

std::string AtomicFile::LastError() { return t_lastProblem.empty() ? std::strerror(t_lastErrno) : t_lastProblem; }

int AtomicFile::LastErrno() { return t_lastProblem.empty() ? t_lastErrno : 0; }

void AtomicFile::FailTempsForTest(int count, int err) {
    g_failTempErrno = err;
    g_failTemps = count;
}

bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void AtomicFile::RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

AtomicFile::ReadResult AtomicFile::ReadAll(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    // Non-blocking open: a FIFO put in the file's place would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Fail();
        // A file below something that is not a folder cannot exist either.
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (st.st_mode != 0) {
            FailWith(S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
        } else {
            Fail();
        }
        ::close(fd);
        return ReadResult::Unreadable;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        FailWith(OverCap(maxBytes));
        ::close(fd);
        return ReadResult::TooBig;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail();
            ::close(fd);
            return ReadResult::Unreadable;
        }
        out.append(buf, static_cast<std::size_t>(n));
        // A file still growing while it is read is held to the same cap.
        if (out.size() > maxBytes) {
            out.clear();
            FailWith(OverCap(maxBytes));
            ::close(fd);
            return ReadResult::TooBig;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

std::string AtomicFile::WriteTemp(const std::string& finalPath, const std::string& text) {
    std::string temp;
    const int fd = CreateNew(finalPath, temp);
    if (fd < 0) {
        Fail();
        return {};
    }
    bool ok = WriteWhole(fd, text) && ::fsync(fd) == 0;
    if (!ok) Fail();
    // close can report a deferred write error (NFS, quotas).
    if (::close(fd) != 0 && ok) ok = Fail();
    if (!ok) {
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

namespace {

// The final name may be missing or a regular file; a link, device or FIFO there is not replaced.
bool FinalNameRefused(const std::string& to) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return false;
    FailWith(S_ISLNK(st.st_mode) ? "a symbolic link is in its place" : "something not a file is in its place");
    return true;
}

}  // namespace

bool AtomicFile::PublishTemp(const std::string& temp, const std::string& to) {
    if (FinalNameRefused(to)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!Rename(temp, to)) {
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        return false;
    }
    return true;
}

bool AtomicFile::Replace(const std::string& path, const std::string& text) {
    if (FinalNameRefused(path)) return false;
    const std::string temp = WriteTemp(path, text);
    if (temp.empty() || !PublishTemp(temp, path)) return false;
    const std::size_t slash = path.rfind('/');
    return SyncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
}

bool AtomicFile::Append(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return errno == ELOOP ? FailWith("a symbolic link is in its place") : Fail();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FailWith("something not a file is in its place");
    }
    bool ok = WriteWhole(fd, text) || Fail();
    if (::close(fd) != 0 && ok) ok = Fail();
    return ok;
}

bool AtomicFile::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 || Fail();
}

bool AtomicFile::LinkOrCopy(const std::string& from, const std::string& to) {
    // link(2) neither follows a link at `from` nor writes through one at the new name.
    std::string staged;
    bool linked = false;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        staged = NextTempName(to, ".new-");
        linked = ::link(from.c_str(), staged.c_str()) == 0;
        if (!linked && errno != EEXIST) break;
    }
    if (!linked) {
        std::string text;
        if (ReadAll(from, text) != ReadResult::Ok) return false;
        staged = WriteTemp(to, text);
        if (staged.empty()) return false;
    }
    return PublishTemp(staged, to);
}

bool AtomicFile::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail();
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) Fail();
    ::close(fd);
    return ok;
}

std::string AtomicFile::MoveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    for (int n = 2; Exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    if (Exists(target) || !Rename(path, target)) return {};
    return target;
}

void AtomicFile::RemoveLeftovers(const std::string& finalPath) {
    const std::size_t slash = finalPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : finalPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefixes[] = {name + ".tmp", name + ".tmp-", name + ".new", name + ".new-"};
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        bool ours = entry == prefixes[0] || entry == prefixes[2];
        ours = ours || entry.rfind(prefixes[1], 0) == 0 || entry.rfind(prefixes[3], 0) == 0;
        // unlink never follows a link, and a folder in the way is left to the person who put it there.
        if (ours) ::unlink((folder + entry).c_str());
    }
    ::closedir(dir);
}

}  // namespace engine
