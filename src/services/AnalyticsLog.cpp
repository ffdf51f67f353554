#include "services/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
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
    std::ofstream out(m_path, std::ios::app);
    out << line << '\n';
    if (!out) BF_LOG_ERROR("analytics: cannot append to %s", m_path.c_str());
}
