#pragma once
// Fans the game's events out to the three analytics back ends, in order. Nothing is reported in
// the development editor; a back end that is not ready drops the event, play never notices.

#include <memory>
#include <vector>

#include "services/EventAnalyticsManager.h"
#include "services/IAnalytics.h"

class AnalyticsManager {
public:
    static AnalyticsManager& Instance();

    // Creates the back ends; the event analytics one waits for EventAnalyticsInit.
    void Init();
    // The event analytics SDK has its dependencies.
    void EventAnalyticsInit();
    void Shutdown();

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void GetItem(ITEM_TYPE type, int count);
    void UseItem(ITEM_TYPE type, int count);

    const std::vector<std::unique_ptr<IAnalytics>>& Backends() const { return m_arrayAnalytics; }

private:
    template <typename Fn>
    void Each(Fn fn);

    std::vector<std::unique_ptr<IAnalytics>> m_arrayAnalytics;
    EventAnalyticsManager* m_eventAnalytics = nullptr;
};
