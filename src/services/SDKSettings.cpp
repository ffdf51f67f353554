#include "services/SDKSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/OsKind.h"
#include "engine/res/Resources.h"

namespace {

SDKSettings& Current() {
    static SDKSettings settings;
    return settings;
}

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

template <typename T>
void Read(const nlohmann::json& doc, const char* key, T* out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    try {
        *out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        BF_LOG_ERROR("SDKSettings: '%s' has the wrong type", key);
    }
}

SDKSettings Parse(const std::string& text) {
    SDKSettings s;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        BF_LOG_ERROR("SDKSettings: not a JSON object, defaults used");
        return s;
    }
    Read(doc, "isEnableLog", &s.isEnableLog);
    Read(doc, "isTestAds", &s.isTestAds);
    Read(doc, "videoSdkKey", &s.videoSdkKey);
    Read(doc, "isAnalyticsOptOut", &s.isAnalyticsOptOut);
    Read(doc, "attributionKey", &s.attributionKey);
    Read(doc, "storeAppId", &s.storeAppId);
    Read(doc, "desktopVideoSeconds", &s.desktopVideoSeconds);
    Read(doc, "desktopVideoMode", &s.desktopVideoMode);
    Read(doc, "desktopLoginSeconds", &s.desktopLoginSeconds);
    Read(doc, "shopOfferPerSession", &s.shopOfferPerSession);
    Read(doc, "dailyFreeOffersPerDay", &s.dailyFreeOffersPerDay);
    const auto ids = doc.find("rewardIds");
    if (ids != doc.end() && ids->is_array()) {
        for (const nlohmann::json& row : *ids) {
            if (!row.is_object()) continue;
            SDKPlatformSettings p;
            Read(row, "ID_iOS", &p.ID_iOS);
            Read(row, "ID_AOS", &p.ID_AOS);
            s.rewardIds.push_back(std::move(p));
        }
    }
    return s;
}

}  // namespace

const std::string& SDKPlatformSettings::GetID() const { return engine::platform::kIsAndroid ? ID_AOS : ID_iOS; }

const SDKSettings& SDKSettings::Get() {
    if (!Loaded()) Reload();
    return Current();
}

void SDKSettings::Reload() {
    Loaded() = true;
    const std::optional<std::string> text = engine::Resources::LoadText("SDKSettings");
    if (!text) {
        BF_LOG_ERROR("SDKSettings: resource missing, defaults used");
        Current() = SDKSettings{};
        return;
    }
    Current() = Parse(*text);
}

SDKSettings& SDKSettings::Override() {
    if (!Loaded()) Reload();
    return Current();
}
