#pragma once
// The durable file operations behind every file the game writes: whole-file reads, a synced write
// to a new temporary file, the rename that publishes it, appends, a folder sync, and moving a
// damaged file aside. Nothing is written through a symbolic link or into a file that was there.

#include <cstddef>
#include <string>

namespace engine {

class AtomicFile {
public:
    enum class ReadResult { Ok, Missing, Unreadable, TooBig };
    // Only a regular file is read: a FIFO, device or folder is Unreadable, and opening never blocks.
    // A file over `maxBytes` is TooBig and not read; LastError says why a read was refused.
    static ReadResult ReadAll(const std::string& path, std::string& out, std::size_t maxBytes = kMaxReadBytes);

    // Writes `text` to a new file beside `finalPath` ("<finalPath>.tmp-<pid>-<n>", created with
    // O_EXCL and O_NOFOLLOW, so nothing planted at a name is written through), fsyncs and closes it.
    // Returns its path, or "" with nothing left behind.
    static std::string WriteTemp(const std::string& finalPath, const std::string& text);
    // Renames the temporary over `to`, refused when `to` is a symbolic link or anything but a
    // regular file; the temporary is removed when it fails.
    static bool PublishTemp(const std::string& temp, const std::string& to);
    // WriteTemp, PublishTemp and SyncFolder: `path` holds `text` whole or is left as it was.
    static bool Replace(const std::string& path, const std::string& text);
    // Appends to a regular file (made when missing), never through a link; a short write fails.
    static bool Append(const std::string& path, const std::string& text);
    // rename(2): atomic replacement within one folder.
    static bool Rename(const std::string& from, const std::string& to);
    // Atomically makes `to` hold what `from` holds while `from` stays in place: a hard link where
    // the filesystem has them, else a synced copy; either is renamed over `to`.
    static bool LinkOrCopy(const std::string& from, const std::string& to);
    // Makes the folder's entries (renames) durable. Filesystems that cannot sync a folder count as done.
    static bool SyncFolder(const std::string& folder);
    // Renames `path` to "<path>.corrupt-<UTC timestamp>[-n]"; returns the new path, or "" when it failed.
    static std::string MoveAside(const std::string& path);
    // Removes the temporaries a killed process left beside `finalPath`.
    static void RemoveLeftovers(const std::string& finalPath);

    static bool Exists(const std::string& path);
    static void RemoveQuietly(const std::string& path);
    static std::string LastError();
    // The errno behind LastError; 0 when the failure was not a system call's (a link in place).
    static int LastErrno();

    // Tests: the next `count` temporary files cannot be created, failing with `err`.
    static void FailTempsForTest(int count, int err);

    static constexpr std::size_t kMaxReadBytes = 4u << 20;  // a profile is some tens of KiB
};

}  // namespace engine
