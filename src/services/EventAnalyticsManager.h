#pragma once
// The event analytics: named events with one parameter. Silent until its SDK reports ready
// (Init); events before that are dropped here only.

#include "services/AnalyticsLog.h"
#include "services/IAnalytics.h"

class EventAnalyticsManager : public IAnalytics {
public:
    void Init() override { m_isInit = true; }
    void LevelStart(int level) override;
    void LevelComplete(int level) override;
    void LevelFail(int level) override;
    void GetItem(ITEM_TYPE type, int count) override;
    void UseItem(ITEM_TYPE type, int count) override;

    bool m_isInit = false;
    AnalyticsLog m_log{"event"};

private:
    void Send(const char* event, const std::string& parameter, const nlohmann::json& value);
};
