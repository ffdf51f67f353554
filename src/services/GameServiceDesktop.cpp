#include "services/GameServiceDesktop.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/WebPage.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/sequence/SequenceRunner.h"
#include "services/SDKSettings.h"

namespace {

std::string Text(const IGameService::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Publishes `text` as `path` whole or not at all.
bool Publish(const std::string& path, const std::string& text) {
    if (!engine::AtomicFile::Replace(path, text)) {
        BF_LOG_ERROR("cloud stand-in: cannot write %s: %s", path.c_str(), engine::AtomicFile::LastError().c_str());
        return false;
    }
    return true;
}

}  // namespace

GameServiceDesktop::GameServiceDesktop(std::string cloudFolder)
    : m_folder(std::move(cloudFolder)), m_loginSec(SDKSettings::Get().desktopLoginSeconds) {}

GameServiceDesktop::~GameServiceDesktop() {
    for (engine::SequenceHandle& h : m_running) h.Stop();
}

std::string GameServiceDesktop::DefaultFolder() {
    const auto* prefs = dynamic_cast<const engine::FilePrefs*>(&engine::Prefs::Get());
    if (prefs == nullptr || prefs->Folder().empty()) return {};
    std::string folder = prefs->Folder();
    if (folder.back() == '/') folder.pop_back();
    return folder + "-cloud/";
}

engine::Sequence GameServiceDesktop::After(float sec, std::function<void()> action) {
    // A wait of no time resumes in the next frame. One wait, not one per branch: clang 14 fails
    // to split a coroutine that awaits in both branches of an if.
    co_await engine::WaitRealSeconds(std::max(sec, 0.0f));
    action();
}

void GameServiceDesktop::Later(float sec, std::function<void()> action) {
    std::erase_if(m_running, [](const engine::SequenceHandle& h) { return !h.IsRunning(); });
    m_running.push_back(engine::SequenceRunner::Get().Start(After(sec, std::move(action)), nullptr));
}

void GameServiceDesktop::SetSaveDataValid(SaveDataValid valid) {
    m_saveDataValid = valid;
    m_eventChangeSaveFile.Invoke(m_saveDataValid);
}

void GameServiceDesktop::Init() {
    m_isLogin = false;
    m_opened = false;
    std::string unlocked;
    if (!m_folder.empty() &&
        engine::AtomicFile::ReadAll(m_folder + "achievements.json", unlocked) == engine::AtomicFile::ReadResult::Ok) {
        const nlohmann::json ids = nlohmann::json::parse(unlocked, nullptr, false);
        if (ids.is_array()) {
            for (const nlohmann::json& id : ids) {
                if (id.is_string()) m_achievements.insert(id.get<std::string>());
            }
        }
    }
    SetSaveDataValid({false, DateTime::Now()});
}

void GameServiceDesktop::Login(std::function<void(bool)> onResult, std::function<void()> onCompleteSaveFile) {
    Later(m_loginSec, [this, onResult = std::move(onResult), onComplete = std::move(onCompleteSaveFile)] {
        const bool ok = !m_failLogin;
        m_isLogin = ok;
        if (onResult) onResult(ok);
        m_eventChangeLogin.Invoke(ok);
        if (ok) {
            const std::set<std::string> pending = std::move(m_pendingAchievements);
            m_pendingAchievements.clear();
            for (const std::string& id : pending) ReportAchievemnet(id);
        }
        if (!ok) {
            if (onComplete) onComplete();
            return;
        }
        OpenSnapshot([onComplete] {
            if (onComplete) onComplete();
        });
    });
}

void GameServiceDesktop::Logout() {
    m_isLogin = false;
    m_opened = false;
    SetSaveDataValid({false, DateTime::Now()});
    m_eventChangeLogin.Invoke(false);
}

bool GameServiceDesktop::ReadSnapshot(Snapshot* out) const {
    if (m_folder.empty()) {
        *out = m_memory;
        return true;
    }
    *out = Snapshot{};
    std::string meta;
    const auto metaRead = engine::AtomicFile::ReadAll(m_folder + kSaveName + ".json", meta);
    if (metaRead == engine::AtomicFile::ReadResult::Missing) return true;  // nothing saved yet
    std::string data;
    if (metaRead != engine::AtomicFile::ReadResult::Ok ||
        engine::AtomicFile::ReadAll(m_folder + kSaveName, data) != engine::AtomicFile::ReadResult::Ok) {
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(meta, nullptr, false);
    const std::optional<DateTime> modified = doc.is_object() && doc.value("modified", nlohmann::json()).is_string()
                                                 ? DateTime::Parse(doc["modified"].get<std::string>())
                                                 : std::nullopt;
    if (!modified) return false;
    out->exists = true;
    out->data.assign(data.begin(), data.end());
    out->modified = *modified;
    out->description =
        doc.value("description", nlohmann::json("")).is_string() ? doc["description"].get<std::string>() : "";
    return true;
}

bool GameServiceDesktop::WriteSnapshot(const Snapshot& snapshot) {
    if (m_folder.empty()) {
        m_memory = snapshot;
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const nlohmann::json meta = {{"description", snapshot.description}, {"modified", snapshot.modified.ToText()}};
    // Data first: the record that names it as saved goes last.
    return Publish(m_folder + kSaveName, Text(snapshot.data)) && Publish(m_folder + kSaveName + ".json", meta.dump());
}

void GameServiceDesktop::OpenSnapshot(const std::function<void()>& next) {
    Snapshot snapshot;
    if (!m_isLogin || !ReadSnapshot(&snapshot)) {
        BF_LOG("cloud stand-in: '%s' could not be opened", kSaveName);
        return;
    }
    m_opened = true;
    // Valid means a snapshot is there: none yet is no "last saved" line, no question before a save
    // and the no-snapshot notice on a load.
    SetSaveDataValid({snapshot.exists, snapshot.exists ? snapshot.modified : DateTime{}});
    next();
}

void GameServiceDesktop::SaveData(Bytes data, std::function<void(bool)> onResult) {
    Later(0.0f, [this, data = std::move(data), onResult = std::move(onResult)] {
        Snapshot snapshot;
        snapshot.exists = true;
        snapshot.data = data;
        snapshot.modified = DateTime::Now();
        snapshot.description = snapshot.modified.ToText();
        if (!m_isLogin || !m_opened || !WriteSnapshot(snapshot)) {
            if (onResult) onResult(false);
            return;
        }
        // Saved only once the storage has it: a browser copies the folder after the write.
        engine::platform::CommitFilesThen([this, onResult](bool stored) {
            if (!stored) {
                if (onResult) onResult(false);
                return;
            }
            OpenSnapshot([onResult] {
                if (onResult) onResult(true);
            });
        });
    });
}

void GameServiceDesktop::LoadData(std::function<void(bool, Bytes)> onResult) {
    if (!m_saveDataValid.isValid) {
        if (onResult) onResult(false, {});
        return;
    }
    Later(0.0f, [this, onResult = std::move(onResult)] {
        OpenSnapshot([] {});
        Snapshot snapshot;
        const bool ok = m_opened && m_isLogin && ReadSnapshot(&snapshot) && snapshot.exists;
        if (onResult) onResult(ok, ok ? snapshot.data : Bytes{});
    });
}

void GameServiceDesktop::ReportAchievemnet(const std::string& id) {
    if (id.empty()) return;
    // Like the platform's offline cache: what is earned before the sign-in counts once it comes.
    if (!m_isLogin) {
        m_pendingAchievements.insert(id);
        return;
    }
    if (!m_achievements.insert(id).second) return;
    BF_LOG("game service stand-in: achievement '%s' unlocked", id.c_str());
    WriteAchievements();
}

void GameServiceDesktop::WriteAchievements() const {
    if (m_folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    Publish(m_folder + "achievements.json", nlohmann::json(m_achievements).dump(1));
}

void GameServiceDesktop::ShowAchievement() { BF_LOG("game service stand-in: %zu achievements", m_achievements.size()); }

void GameServiceDesktop::ReportLeaderboard(std::int64_t score, const std::string& id) {
    if (m_isLogin) BF_LOG("game service stand-in: score %lld on '%s'", static_cast<long long>(score), id.c_str());
}

void GameServiceDesktop::ShowLeaderboard() { BF_LOG("game service stand-in: leaderboards"); }

void GameServiceDesktop::ShowLeaderboard(const std::string& id) {
    BF_LOG("game service stand-in: leaderboard '%s'", id.c_str());
}
