#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, std::string* error, bool* heldElsewhere) {
    *heldElsewhere = false;
    std::string dir = folder.empty() ? "./" : folder;
    if (dir.back() != '/') dir += '/';
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "the preferences folder " + dir + " cannot be locked: " + std::strerror(errno);
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this open file, so it holds across threads and is not
    // dropped when some other descriptor of the file is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        *heldElsewhere = err == EWOULDBLOCK;
        *error = err == EWOULDBLOCK ? "another Brickfall is running on the preferences folder " + dir
                                    : "the preferences folder " + dir + " cannot be locked: " + std::strerror(err);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine
