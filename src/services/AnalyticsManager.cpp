#include "services/AnalyticsManager.h"

#include "rules/RuleHooks.h"
#include "services/EngineAnalyticsManager.h"
#include "services/ProgressAnalyticsManager.h"

namespace {
bool InEditor() { return Controller::Hooks().isEditor; }
}  // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager* manager = new AnalyticsManager();
    return *manager;
}

void AnalyticsManager::Init() {
    Shutdown();
    if (InEditor()) return;
    m_arrayAnalytics.push_back(std::make_unique<EngineAnalyticsManager>());
    m_arrayAnalytics.push_back(std::make_unique<ProgressAnalyticsManager>());
    auto event = std::make_unique<EventAnalyticsManager>();
    m_eventAnalytics = event.get();
    m_arrayAnalytics.push_back(std::move(event));
    for (auto& backend : m_arrayAnalytics) {
        if (backend.get() != m_eventAnalytics) backend->Init();
    }
}

void AnalyticsManager::EventAnalyticsInit() {
    if (m_eventAnalytics != nullptr) m_eventAnalytics->Init();
}

void AnalyticsManager::Shutdown() {
    m_arrayAnalytics.clear();
    m_eventAnalytics = nullptr;
}

template <typename Fn>
void AnalyticsManager::Each(Fn fn) {
    if (InEditor()) return;
    for (auto& backend : m_arrayAnalytics) fn(*backend);
}

void AnalyticsManager::LevelStart(int level) {
    Each([level](IAnalytics& a) { a.LevelStart(level); });
}
void AnalyticsManager::LevelComplete(int level) {
    Each([level](IAnalytics& a) { a.LevelComplete(level); });
}
void AnalyticsManager::LevelFail(int level) {
    Each([level](IAnalytics& a) { a.LevelFail(level); });
}
void AnalyticsManager::GetItem(ITEM_TYPE type, int count) {
    Each([type, count](IAnalytics& a) { a.GetItem(type, count); });
}
void AnalyticsManager::UseItem(ITEM_TYPE type, int count) {
    Each([type, count](IAnalytics& a) { a.UseItem(type, count); });
}
