#include "services/ServiceStartup.h"

#include "engine/core/Log.h"
#include "services/AdManager.h"
#include "services/NativeManager.h"

void InitSDK() {
    // The device is asked now so its answer (language, country) is logged once at start.
    BF_LOG("device: language '%s', country '%s'", NativeManager::GetLanguageCode().c_str(),
           NativeManager::GetCountryCode().c_str());
    AdManager::Instance().Init();
}
