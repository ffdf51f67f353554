#pragma once
// Where a desktop analytics back end sends its events: one JSON object per line appended to its
// own file under the preferences folder (memory only without one). Lines carry the event and its
// values, never anything about the player.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class AnalyticsLog {
public:
    // `name` names the file: "<preferences folder>analytics/<name>.jsonl".
    explicit AnalyticsLog(std::string name);

    void Append(const nlohmann::json& event);
    // What was sent, when there is no file (tests, headless runs).
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::string& Path() const { return m_path; }

    // The opt-out switch: while off, nothing is written anywhere.
    static bool IsEnabled();

private:
    std::string m_path;  // empty: memory only
    std::vector<std::string> m_lines;
};
