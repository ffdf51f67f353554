#include "services/ServiceStartup.h"

#include "engine/core/Log.h"
#include "rules/RuleHooks.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/EventAnalyticsStarter.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"
#include "services/SocialSdkManager.h"

void InitSDK() {
    // The device is asked now so its answer (language, country) is logged once at start.
    BF_LOG("device: language '%s', country '%s'", NativeManager::GetLanguageCode().c_str(),
           NativeManager::GetCountryCode().c_str());
    AttributionManager::Instance().Init();
    AnalyticsManager::Instance().Init();
    AdManager::Instance().Init();
    SocialSdkManager::Init();
    EventAnalyticsStarter::Init();
    GameServiceManager::Instance().Init();
    RuleHooks& hooks = Controller::Hooks();
    hooks.reportAchievement = [](const std::string& id) { GameServiceManager::Instance().ReportAchievemnet(id); };
    hooks.analyticsItemGet = [](int type, int count) {
        AnalyticsManager::Instance().GetItem(static_cast<ITEM_TYPE>(type), count);
    };
    hooks.analyticsItemUse = [](int type, int count) {
        AnalyticsManager::Instance().UseItem(static_cast<ITEM_TYPE>(type), count);
    };
    // In the background: the game goes on whatever the answer.
    GameServiceManager::Instance().Login();
}
