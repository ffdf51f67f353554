#include "ui/TemplateContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/res/Resources.h"
#include "engine/ui/UiTemplate.h"
#include "ui/ScreenTable.h"
#include "util/EasingNames.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) { return engine::Resources::ReadFile(path.string()).value_or(""); }

// The names of one field of every object in a JSON array (or in an object's array member).
std::set<std::string> Names(const fs::path& file, const char* member, const char* field) {
    std::set<std::string> out;
    const auto doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
    const nlohmann::json* rows = &doc;
    if (member != nullptr) rows = doc.is_object() && doc.contains(member) ? &doc[member] : nullptr;
    if (rows == nullptr || !rows->is_array()) return out;
    for (const auto& r : *rows) {
        if (r.is_object() && r.contains(field) && r[field].is_string()) out.insert(r[field].get<std::string>());
    }
    return out;
}

}  // namespace

void CheckTemplateContent(const std::string& resDir, brickfall::ContentReport& report) {
    Util::RegisterEasingNames();
    const fs::path root(resDir);
    const std::set<std::string> fonts = Names(root / "Fonts/fonts.json", "fonts", "name");
    const std::set<std::string> keys = Names(root / "Table/translate.json", nullptr, "Item");
    const engine::UiTemplateLookups lookups{[&](const std::string& s) {
                                                std::error_code ec;
                                                return fs::is_regular_file(root / "Sprites" / (s + ".png"), ec);
                                            },
                                            [&](const std::string& f) { return fonts.count(f) != 0; },
                                            [&](const std::string& k) { return keys.count(k) != 0; }};
    // Shared parts (frames, rows) live in subfolders: read through an include, not checked alone.
    const engine::UiTemplateSource source = [&](const std::string& name) -> std::optional<std::string> {
        const fs::path file = root / "Template" / (name + ".json");
        std::error_code missing;
        if (!fs::is_regular_file(file, missing)) return std::nullopt;
        return ReadFile(file);
    };
    std::error_code ec;
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(root / "Template", ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string name = e.path().stem().string();
        found.insert(name);
        std::vector<std::string> problems;
        const auto tmpl = engine::ParseUiTemplate(name, ReadFile(e.path()), problems, source);
        if (tmpl) {
            for (auto& p : engine::CheckUiTemplate(*tmpl, lookups)) problems.push_back(std::move(p));
            const auto& rows = ui::ScreenTable();
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&](const ui::ScreenEntry& s) { return s.name == name; });
            if (row != rows.end() && row->bindCheck != nullptr) {
                auto built = engine::BuildUiTemplate(*tmpl);
                for (auto& p : row->bindCheck(*built)) problems.push_back(std::move(p));
            }
        }
        for (auto& p : problems) report.Problem(std::move(p));
    }
    report.Count("templates", static_cast<long>(found.size()));
    std::set<std::string> named;
    for (const auto& screen : ui::ScreenTable()) {
        if (screen.fromTemplate && found.count(screen.name) == 0 && named.insert(screen.name).second)
            report.Problem("Template/" + screen.name + ": not found");
    }
}
