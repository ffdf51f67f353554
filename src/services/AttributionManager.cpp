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
    // The stand-in's install is organic and has no deep link to open.
    OnConversionDataSuccess(R"({"af_status":"Organic"})");
    OnAppOpenAttributionFailure("no deep link");
}

void AttributionManager::OnConversionDataSuccess(const std::string& data) {
    BF_LOG("attribution: conversion data %s", data.c_str());
}
void AttributionManager::OnConversionDataFail(const std::string& error) {
    BF_LOG("attribution: conversion data failed: %s", error.c_str());
}
void AttributionManager::OnAppOpenAttribution(const std::string& data) {
    BF_LOG("attribution: app opened from %s", data.c_str());
}
void AttributionManager::OnAppOpenAttributionFailure(const std::string& error) {
    BF_LOG("attribution: app open attribution failed: %s", error.c_str());
}

void AttributionManager::Send(const char* event, ATTRIBUTION_AD_TYPE type) {
    if (m_log) m_log->Append({{"event", event}, {"af_adrev_ad_type", AdTypeName(type)}});
}

void AttributionManager::ShowAD(ATTRIBUTION_AD_TYPE type) { Send("af_ad_view", type); }
void AttributionManager::ClickAD(ATTRIBUTION_AD_TYPE type) { Send("af_ad_click", type); }
