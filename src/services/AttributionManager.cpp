#include "services/AttributionManager.h"

#include "engine/core/Log.h"
#include "rules/RuleHooks.h"
#include "services/SDKSettings.h"

namespace {
const char* AdTypeName(AttributionManager::ATTRIBUTION_AD_TYPE type) {
    static const char* const names[] = {"BANNER", "INTERSTITIAL", "REWARD", "NATIVE"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? names[i] : "";
}
}  // namespace

AttributionManager& AttributionManager::Instance() {
    static AttributionManager* manager = new AttributionManager();
    return *manager;
}

void AttributionManager::Init() {
    m_log.reset();
    if (Controller::Hooks().isEditor) return;
    const SDKSettings& settings = SDKSettings::Get();
    // The key stays out of the log: only whether there is one.
    BF_LOG("attribution: started for '%s' (%s key)", settings.storeAppId.c_str(),
           settings.attributionKey.empty() ? "no" : "with a");
    m_log = std::make_unique<AnalyticsLog>("attribution");
}

void AttributionManager::Send(const char* event, ATTRIBUTION_AD_TYPE type) {
    if (m_log) m_log->Append({{"event", event}, {"af_adrev_ad_type", AdTypeName(type)}});
}

void AttributionManager::ShowAD(ATTRIBUTION_AD_TYPE type) { Send("af_ad_view", type); }
void AttributionManager::ClickAD(ATTRIBUTION_AD_TYPE type) { Send("af_ad_click", type); }
