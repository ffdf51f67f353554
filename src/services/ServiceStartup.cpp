#include "services/ServiceStartup.h"

#include "engine/core/Log.h"
#include "rules/RuleHooks.h"
#include "services/AdManager.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"

void InitSDK() {
    // The device is asked now so its answer (language, country) is logged once at start.
    BF_LOG("device: language '%s', country '%s'", NativeManager::GetLanguageCode().c_str(),
           NativeManager::GetCountryCode().c_str());
    AdManager::Instance().Init();
    GameServiceManager::Instance().Init();
    Controller::Hooks().reportAchievement = [](const std::string& id) {
        GameServiceManager::Instance().ReportAchievemnet(id);
    };
    // In the background: the game goes on whatever the answer.
    GameServiceManager::Instance().Login();
}
