#pragma once
// Reports the rewarded videos viewed and clicked to the attribution service (the desktop
// stand-in writes them to its own analytics file).

#include <memory>
#include <string>

#include "services/AnalyticsLog.h"

class AttributionManager {
public:
    enum class ATTRIBUTION_AD_TYPE { BANNER = 0, INTERSTITIAL = 1, REWARD = 2, NATIVE = 3 };

    static AttributionManager& Instance();

    // Starts the SDK with the key and the store id from SDKSettings.
    void Init();
    // The SDK's conversion and attribution notices: written to its log and nothing more.
    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& data);
    void OnAppOpenAttributionFailure(const std::string& error);
    void ShowAD(ATTRIBUTION_AD_TYPE type);
    void ClickAD(ATTRIBUTION_AD_TYPE type);

    const AnalyticsLog* Log() const { return m_log.get(); }

private:
    void Send(const char* event, ATTRIBUTION_AD_TYPE type);

    std::unique_ptr<AnalyticsLog> m_log;
};
