// The three desktop analytics back ends: each writes the events as its service would receive them.
#include <cstdio>
#include <string>

#include "services/EngineAnalyticsManager.h"
#include "services/EventAnalyticsManager.h"
#include "services/ProgressAnalyticsManager.h"

namespace {

using nlohmann::json;

// "0007": the level with at least four digits.
std::string Level4(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", level);
    return text;
}

json EngineItem(const char* event, ITEM_TYPE type, int count) {
    return {{"event", event},
            {"currency_type", "soft"},
            {"transaction_context", "None"},
            {"amount", count},
            {"item_id", ItemTypeName(type)}};
}

json Progression(const char* status, int level) {
    return {{"event", "progression"}, {"status", status}, {"progression", "Level_" + Level4(level)}};
}

json Resource(const char* flow, ITEM_TYPE type, int count) {
    return {{"event", "resource"},
            {"flow", flow},
            {"currency", "count"},
            {"amount", count},
            {"item_type", ItemTypeName(type)},
            {"item_id", ItemTypeName(type)}};
}

}  // namespace

const char* ItemTypeName(ITEM_TYPE type) {
    static const char* const names[] = {"REDUCE_HP", "ADD_BALL", "REMOVE_LASTLINE", "GOLDEN_AIM"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? names[i] : "";
}

void EngineAnalyticsManager::LevelStart(int level) { m_log.Append({{"event", "level_start"}, {"level", level}}); }
void EngineAnalyticsManager::LevelComplete(int level) { m_log.Append({{"event", "level_complete"}, {"level", level}}); }
void EngineAnalyticsManager::LevelFail(int level) { m_log.Append({{"event", "level_fail"}, {"level", level}}); }
void EngineAnalyticsManager::GetItem(ITEM_TYPE type, int count) {
    m_log.Append(EngineItem("item_acquired", type, count));
}
void EngineAnalyticsManager::UseItem(ITEM_TYPE type, int count) { m_log.Append(EngineItem("item_spent", type, count)); }

void ProgressAnalyticsManager::Init() { m_log.Append({{"event", "sdk_initialised"}}); }
void ProgressAnalyticsManager::LevelStart(int level) { m_log.Append(Progression("start", level)); }
void ProgressAnalyticsManager::LevelComplete(int level) { m_log.Append(Progression("complete", level)); }
void ProgressAnalyticsManager::LevelFail(int level) { m_log.Append(Progression("fail", level)); }
void ProgressAnalyticsManager::GetItem(ITEM_TYPE type, int count) { m_log.Append(Resource("source", type, count)); }
void ProgressAnalyticsManager::UseItem(ITEM_TYPE type, int count) { m_log.Append(Resource("sink", type, count)); }

void EventAnalyticsManager::Send(const char* event, const std::string& parameter, const json& value) {
    if (!m_isInit) return;
    m_log.Append({{"event", event}, {"parameter", parameter}, {"value", value}});
}
void EventAnalyticsManager::LevelStart(int level) { Send("Level", "Start", Level4(level)); }
void EventAnalyticsManager::LevelComplete(int level) { Send("Level", "Clear", Level4(level)); }
void EventAnalyticsManager::LevelFail(int level) { Send("Level", "Fail", Level4(level)); }
void EventAnalyticsManager::GetItem(ITEM_TYPE type, int count) { Send("GetItem", ItemTypeName(type), count); }
void EventAnalyticsManager::UseItem(ITEM_TYPE type, int count) { Send("UseItem", ItemTypeName(type), count); }
