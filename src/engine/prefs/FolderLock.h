#pragma once
// One game process per preferences folder: an advisory lock on a file in the folder, held for as
// long as this object lives. A second process is told who holds it instead of racing its saves.

#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    // Makes the folder when missing and locks it; null, with `error` set to one line, when another
    // process holds it (`heldElsewhere` true) or the lock file cannot be made.
    static std::unique_ptr<FolderLock> Take(const std::string& folder, std::string* error, bool* heldElsewhere);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "brickfall.lock";

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace engine
