#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Clock.h"

namespace engine {
namespace {

thread_local int t_lastErrno = 0;

bool Fail() {
    t_lastErrno = errno;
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

}  // namespace

std::string AtomicFile::LastError() { return std::strerror(t_lastErrno); }

bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void AtomicFile::RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

AtomicFile::ReadResult AtomicFile::ReadAll(const std::string& path, std::string& out) {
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
        t_lastErrno = errno != 0 ? errno : EINVAL;
        ::close(fd);
        return ReadResult::Unreadable;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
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
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool AtomicFile::WriteSynced(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail();
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail();
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Fail();
        ::close(fd);
        return false;
    }
    // close can report a deferred write error (NFS, quotas).
    if (::close(fd) != 0) return Fail();
    return true;
}

bool AtomicFile::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 || Fail();
}

bool AtomicFile::LinkOrCopy(const std::string& from, const std::string& to) {
    const std::string staged = to + ".new";
    ::unlink(staged.c_str());
    if (::link(from.c_str(), staged.c_str()) != 0) {
        std::string text;
        if (ReadAll(from, text) != ReadResult::Ok || !WriteSynced(staged, text)) {
            RemoveQuietly(staged);
            return false;
        }
    }
    if (!Rename(staged, to)) {
        RemoveQuietly(staged);
        return false;
    }
    return true;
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

}  // namespace engine
