#include "services/AnalyticsLog.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FilePrefs.h"
#include "services/SDKSettings.h"

AnalyticsLog::AnalyticsLog(std::string name) {
    const auto* prefs = dynamic_cast<const engine::FilePrefs*>(&engine::Prefs::Get());
    if (prefs == nullptr || prefs->Folder().empty()) return;
    const std::string folder = prefs->Folder() + "analytics/";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    m_path = folder + name + ".jsonl";
}

bool AnalyticsLog::IsEnabled() { return !SDKSettings::Get().isAnalyticsOptOut; }

void AnalyticsLog::Append(const nlohmann::json& event) {
    if (!IsEnabled()) return;
    const std::string line = event.dump();
    if (m_path.empty()) {
        m_lines.push_back(line);
        return;
    }
    if (!engine::AtomicFile::Append(m_path, line + '\n')) {
        BF_LOG_ERROR("analytics: cannot append to %s: %s", m_path.c_str(), engine::AtomicFile::LastError().c_str());
    }
}
