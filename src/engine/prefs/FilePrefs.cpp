#include "engine/prefs/FilePrefs.h"

#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/platform/WebPage.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

using nlohmann::json;

bool IsValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++p;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
        } else {
            return false;
        }
        cp = c & (0x7F >> (extra + 1));
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

// JSON text must be UTF-8: a malformed sequence becomes U+FFFD now, so memory and disk agree.
std::string AsValidUtf8(const std::string& text, const char* what) {
    if (IsValidUtf8(text)) return text;
    BF_LOG_ERROR("prefs: %s is not valid UTF-8; stored with replacement characters", what);
    const std::string dumped = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    const json back = json::parse(dumped, nullptr, false);
    return back.is_string() ? back.get<std::string>() : std::string();
}

}  // namespace

FilePrefs::FilePrefs(std::string folder, std::string fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)) {
    if (m_folder.empty()) m_folder = "./";
    if (m_folder.back() != '/') m_folder += '/';
    Load();
}

std::string FilePrefs::PlatformFolder(const char* org, const char* app) {
    char* path = SDL_GetPrefPath(org, app);
    if (path == nullptr) {
        BF_LOG_ERROR("prefs: no preference folder for %s/%s: %s", org, app, SDL_GetError());
        return {};
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::unique_ptr<FilePrefs> FilePrefs::OpenPrefPath(const char* org, const char* app, std::string fileName) {
    std::string folder = PlatformFolder(org, app);
    if (folder.empty()) return nullptr;
    return std::make_unique<FilePrefs>(std::move(folder), std::move(fileName));
}

std::unique_ptr<MemoryPrefs> FilePrefs::CopyOf(const std::string& folder, const std::string& fileName) {
    auto copy = std::make_unique<MemoryPrefs>();
    const std::string main = (folder.empty() || folder.back() == '/' ? folder : folder + "/") + fileName;
    for (const std::string& path : {main, main + ".bak"}) {
        std::string text;
        if (AtomicFile::ReadAll(path, text) != AtomicFile::ReadResult::Ok) continue;
        const json values = json::parse(text, nullptr, false);
        if (values.is_discarded() || !values.is_object()) continue;
        for (const auto& [key, value] : values.items()) {
            if (value.is_string()) {
                copy->SetString(key, value.get<std::string>());
            } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                       value <= std::numeric_limits<int>::max()) {
                copy->SetInt(key, value.get<int>());
            }
        }
        break;
    }
    return copy;
}

void FilePrefs::Load() {
    AtomicFile::RemoveLeftovers(MainPath());
    AtomicFile::RemoveLeftovers(BackupPath());
    bool damaged = false;
    if (TryLoad(MainPath(), damaged)) {
        m_source = Source::Main;
        m_mainIsGood = true;
        return;
    }
    m_mainDamagedInPlace = damaged;
    bool bakDamaged = false;
    if (TryLoad(BackupPath(), bakDamaged)) {
        m_source = Source::Backup;
        // What we hold is not what main says (or main is gone): the next flush must write it.
        m_dirty = true;
        return;
    }
    m_values = json::object();
    m_source = Source::Empty;
}

bool FilePrefs::TryLoad(const std::string& path, bool& damagedLeftInPlace) {
    damagedLeftInPlace = false;
    std::string text;
    const AtomicFile::ReadResult read = AtomicFile::ReadAll(path, text);
    if (read == AtomicFile::ReadResult::Missing) return false;
    std::string reason = read != AtomicFile::ReadResult::Ok ? AtomicFile::LastError() : "";
    if (reason.empty()) {
        json parsed = json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            m_values = std::move(parsed);
            return true;
        }
        reason = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    }
    const std::string aside = AtomicFile::MoveAside(path);
    if (aside.empty()) {
        damagedLeftInPlace = true;
        BF_LOG_ERROR("prefs: %s is unreadable (%s) and could not be moved aside: %s", path.c_str(), reason.c_str(),
                     AtomicFile::LastError().c_str());
    } else {
        BF_LOG_ERROR("prefs: %s is unreadable (%s); moved to %s", path.c_str(), reason.c_str(), aside.c_str());
    }
    return false;
}

std::string FilePrefs::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = m_values.find(key);
    return it != m_values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void FilePrefs::SetString(const std::string& key, const std::string& value) {
    m_values[AsValidUtf8(key, "a key")] = AsValidUtf8(value, key.c_str());
    m_dirty = true;
}

int FilePrefs::GetInt(const std::string& key, int fallback) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !it->is_number_integer()) return fallback;
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : fallback;
    }
    const auto v = it->get<std::int64_t>();
    const bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : fallback;
}

void FilePrefs::SetInt(const std::string& key, int value) {
    m_values[AsValidUtf8(key, "a key")] = value;
    m_dirty = true;
}

bool FilePrefs::HasKey(const std::string& key) const { return m_values.contains(key); }

std::string FilePrefs::GetStoredText(const std::string& key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, json::error_handler_t::replace);
}

void FilePrefs::DeleteKey(const std::string& key) {
    if (m_values.erase(key) > 0) m_dirty = true;
}

bool FilePrefs::EnsureFolder(int& err) const {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    err = ec.value();
    const std::string why = ec.message();
    if (std::filesystem::is_directory(m_folder, ec)) return true;
    BF_LOG_ERROR("prefs: folder %s cannot be made: %s", m_folder.c_str(), why.c_str());
    return false;
}

// The cause is kept for the player's notice: a read-only folder is not helped by freeing space.
bool FilePrefs::Flush() {
    m_lastFailure = FlushFailure::None;
    if (FlushOnce()) return true;
    if (m_lastFailure == FlushFailure::None) m_lastFailure = FlushFailure::Other;
    return false;
}

bool FilePrefs::FlushOnce() {
    if (!m_dirty && m_mainIsGood) return platform::CommitFiles();
    int folderErr = 0;
    if (!EnsureFolder(folderErr)) {
        m_lastFailure = FlushFailureOf(folderErr);
        return false;
    }
    if (m_mainDamagedInPlace) {
        // Never publish over a damaged file we could not keep; try to move it aside again.
        if (AtomicFile::MoveAside(MainPath()).empty() && AtomicFile::Exists(MainPath())) {
            BF_LOG_ERROR("prefs: %s still cannot be moved aside; not written", MainPath().c_str());
            return false;
        }
        m_mainDamagedInPlace = false;
    }
    if (!Publish(m_values.dump(-1, ' ', false, json::error_handler_t::replace))) return false;
    m_dirty = false;
    // A browser keeps the folder only once its storage has the copy.
    return platform::CommitFiles();
}

bool FilePrefs::Publish(const std::string& text) {
    // The good main becomes the backup as a second name of the same file, before anything new is
    // written: the main file never goes missing, and the old backup's space is free for the
    // temporary (the store needs room for two copies, not three).
    if (m_mainIsGood && !AtomicFile::LinkOrCopy(MainPath(), BackupPath())) {
        BF_LOG_ERROR("prefs: keeping %s as backup failed: %s", MainPath().c_str(), AtomicFile::LastError().c_str());
    }
    const std::string tmp = AtomicFile::WriteTemp(MainPath(), text);
    if (tmp.empty()) {
        BF_LOG_ERROR("prefs: writing a new copy of %s failed: %s", MainPath().c_str(), AtomicFile::LastError().c_str());
        m_lastFailure = FlushFailureOf(AtomicFile::LastErrno());
        return false;
    }
    if (!AtomicFile::PublishTemp(tmp, MainPath())) {
        BF_LOG_ERROR("prefs: publishing %s failed: %s", MainPath().c_str(), AtomicFile::LastError().c_str());
        m_lastFailure = FlushFailureOf(AtomicFile::LastErrno());
        return false;
    }
    m_mainIsGood = true;
    if (!AtomicFile::SyncFolder(m_folder)) {
        BF_LOG_ERROR("prefs: syncing folder %s failed: %s", m_folder.c_str(), AtomicFile::LastError().c_str());
        m_lastFailure = FlushFailureOf(AtomicFile::LastErrno());
        return false;
    }
    return true;
}

}  // namespace engine
