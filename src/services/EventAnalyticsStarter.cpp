#include "services/EventAnalyticsStarter.h"

#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

void EventAnalyticsStarter::Init() {
    // The desktop has every dependency; the answer still arrives like an SDK's, a frame later.
    AdManager::Instance().Queue([] { AnalyticsManager::Instance().EventAnalyticsInit(); });
}
