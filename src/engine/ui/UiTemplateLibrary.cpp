#include "engine/ui/UiTemplateLibrary.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

UiTemplateLibrary& UiTemplateLibrary::Get() {
    static UiTemplateLibrary library;
    return library;
}

UiTemplateLibrary::Entry UiTemplateLibrary::Read(const std::string& name) const {
    Entry e;
    const auto text = Resources::LoadText("Template/" + name);
    if (!text) {
        e.problems.push_back("Template/" + name + ": not found");
        return e;
    }
    e.text = *text;
    // The included templates' texts are kept too, so a changed frame reloads every screen using it.
    const UiTemplateSource source = [&e](const std::string& other) {
        auto t = Resources::LoadText("Template/" + other);
        if (t) e.text += "\n" + *t;
        return t;
    };
    e.tmpl = ParseUiTemplate(name, *text, e.problems, source);
    for (const auto& p : e.problems) BF_LOG_ERROR("%s", p.c_str());
    return e;
}

const UiTemplate* UiTemplateLibrary::Find(const std::string& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) it = m_entries.emplace(name, Read(name)).first;
    return it->second.tmpl ? &*it->second.tmpl : nullptr;
}

std::unique_ptr<Node> UiTemplateLibrary::Instantiate(const std::string& name) {
    const UiTemplate* tmpl = Find(name);
    return tmpl != nullptr ? BuildUiTemplate(*tmpl) : nullptr;
}

const std::vector<std::string>& UiTemplateLibrary::Problems(const std::string& name) const {
    static const std::vector<std::string> none;
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? none : it->second.problems;
}

std::vector<std::string> UiTemplateLibrary::ReloadChanged() {
    std::vector<std::string> changed;
    for (auto& [name, entry] : m_entries) {
        Entry fresh = Read(name);
        if (fresh.text == entry.text) continue;
        entry = std::move(fresh);
        changed.push_back(name);
    }
    return changed;
}

void UiTemplateLibrary::Clear() { m_entries.clear(); }

}  // namespace engine
