#pragma once
// The durable file operations behind the preference store: whole-file reads, a synced write to a
// temporary file, the rename that publishes it, a folder sync, and moving a damaged file aside.

#include <string>

namespace engine {

class AtomicFile {
public:
    enum class ReadResult { Ok, Missing, Unreadable };
    // Only a regular file is read: a FIFO, device or folder is Unreadable, and opening never blocks.
    static ReadResult ReadAll(const std::string& path, std::string& out);

    // Writes `text` to `path` (created or truncated), fsyncs and closes it; false on any failure.
    static bool WriteSynced(const std::string& path, const std::string& text);
    // rename(2): atomic replacement within one folder.
    static bool Rename(const std::string& from, const std::string& to);
    // Atomically makes `to` hold what `from` holds while `from` stays in place: a hard link where
    // the filesystem has them, else a synced copy; either is renamed over `to`.
    static bool LinkOrCopy(const std::string& from, const std::string& to);
    // Makes the folder's entries (renames) durable. Filesystems that cannot sync a folder count as done.
    static bool SyncFolder(const std::string& folder);
    // Renames `path` to "<path>.corrupt-<UTC timestamp>[-n]"; returns the new path, or "" when it failed.
    static std::string MoveAside(const std::string& path);

    static bool Exists(const std::string& path);
    static void RemoveQuietly(const std::string& path);
    static std::string LastError();
};

}  // namespace engine
