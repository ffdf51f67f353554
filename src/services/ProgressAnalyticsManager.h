#pragma once
// The progress analytics: progression events "Level_0007" and resource flows of items.

#include "services/AnalyticsLog.h"
#include "services/IAnalytics.h"

class ProgressAnalyticsManager : public IAnalytics {
public:
    void Init() override;
    void LevelStart(int level) override;
    void LevelComplete(int level) override;
    void LevelFail(int level) override;
    void GetItem(ITEM_TYPE type, int count) override;
    void UseItem(ITEM_TYPE type, int count) override;

    AnalyticsLog m_log{"progress"};
};
