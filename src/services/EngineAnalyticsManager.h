#pragma once
// The analytics that come with the platform layer: its standard level and item events.

#include "services/AnalyticsLog.h"
#include "services/IAnalytics.h"

class EngineAnalyticsManager : public IAnalytics {
public:
    void Init() override {}
    void LevelStart(int level) override;
    void LevelComplete(int level) override;
    void LevelFail(int level) override;
    void GetItem(ITEM_TYPE type, int count) override;
    void UseItem(ITEM_TYPE type, int count) override;

    AnalyticsLog m_log{"engine"};
};
