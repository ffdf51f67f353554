#pragma once
// The device preferences as one JSON object file in a folder. Flush publishes it atomically and
// keeps the previous good file as <name>.bak; loading falls back main -> bak -> empty, and a file
// that cannot be read is moved aside as <name>.corrupt-<timestamp>, never deleted.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {

class FilePrefs : public PrefsStore {
public:
    enum class Source { Main, Backup, Empty };

    // `folder` is created on the first flush when missing.
    explicit FilePrefs(std::string folder, std::string fileName = "prefs.json");
    // The platform's per-user folder (SDL_GetPrefPath); null, with an error line, when there is none.
    static std::unique_ptr<FilePrefs> OpenPrefPath(const char* org, const char* app,
                                                   std::string fileName = "prefs.json");
    // That folder's path (made by SDL), or "" with an error line.
    static std::string PlatformFolder(const char* org, const char* app);
    // What the folder holds (its main file, else the backup) as a store in memory: a sandbox that
    // reads the player's profile and never writes, moves or locks anything in the folder.
    static std::unique_ptr<MemoryPrefs> CopyOf(const std::string& folder, const std::string& fileName = "prefs.json");

    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    std::string GetStoredText(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    bool Flush() override;
    FlushFailure LastFlushFailure() const override { return m_lastFailure; }

    Source LoadedFrom() const { return m_source; }
    const std::string& Folder() const { return m_folder; }
    std::string MainPath() const { return m_folder + m_fileName; }
    std::string BackupPath() const { return MainPath() + ".bak"; }

private:
    void Load();
    // True when `path` held a readable object (now in m_values); a damaged file is moved aside.
    bool TryLoad(const std::string& path, bool& damagedLeftInPlace);
    bool EnsureFolder(int& err) const;
    bool Publish(const std::string& text);
    bool FlushOnce();

    std::string m_folder;  // ends with '/'
    std::string m_fileName;
    nlohmann::json m_values = nlohmann::json::object();
    Source m_source = Source::Empty;
    bool m_dirty = false;
    bool m_mainIsGood = false;          // the main file on disk is one we read or wrote whole
    bool m_mainDamagedInPlace = false;  // could not be moved aside: must not be overwritten
    FlushFailure m_lastFailure = FlushFailure::None;
};

}  // namespace engine
