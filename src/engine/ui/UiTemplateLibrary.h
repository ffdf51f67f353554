#pragma once
// Templates by name from the packaged resources ("UIPopupNotice" -> Template/UIPopupNotice.json),
// read and checked once, built as often as asked. One per application.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTemplate.h"

namespace engine {

class UiTemplateLibrary {
public:
    static UiTemplateLibrary& Get();

    // The parsed template, or null (one log line) when it is missing or does not parse.
    const UiTemplate* Find(const std::string& name);
    // A fresh tree of the template, detached and inactive; null when there is none.
    std::unique_ptr<Node> Instantiate(const std::string& name);
    // The faults found when `name` was read (empty for a good or unknown template).
    const std::vector<std::string>& Problems(const std::string& name) const;

    // Reads every template read so far again; the names whose text changed (development reload).
    std::vector<std::string> ReloadChanged();
    // Forgets everything (tests, a new resource root).
    void Clear();

private:
    struct Entry {
        std::string text;
        std::optional<UiTemplate> tmpl;
        std::vector<std::string> problems;
    };
    Entry Read(const std::string& name) const;

    std::map<std::string, Entry> m_entries;
};

}  // namespace engine
