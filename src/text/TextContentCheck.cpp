#include "text/TextContentCheck.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/res/Resources.h"
#include "text/TranslateManager.h"
#include "text/TranslateTableCheck.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    return engine::Resources::ReadFile(path.string());
}

// Keys that other tables carry in their text fields must exist in the translation table.
void CheckReferencedKeys(const std::string& resDir, const std::string& table, const std::vector<std::string>& fields,
                         const std::set<std::string>& keys, brickfall::ContentReport& report) {
    const auto text = ReadFile(std::filesystem::path(resDir) / (table + ".json"));
    if (!text) return;  // that table's own check reports it missing
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) return;
    for (const auto& row : doc) {
        for (const auto& field : fields) {
            if (!row.is_object() || !row.contains(field) || !row[field].is_string()) continue;
            const auto key = row[field].get<std::string>();
            if (keys.count(key) == 0) report.Problem("Table/translate: no key '" + key + "' (used by " + table + ")");
        }
    }
}

void CheckFonts(const std::string& resDir, brickfall::ContentReport& report) {
    const auto text = ReadFile(std::filesystem::path(resDir) / "Fonts/fonts.json");
    const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("fonts") || !doc["fonts"].is_array()) {
        report.Problem("Fonts/fonts: missing or not a font table");
        return;
    }
    long present = 0;
    std::set<std::string> names;
    for (const auto& f : doc["fonts"]) {
        if (f.is_object() && f.contains("name") && f["name"].is_string()) names.insert(f["name"].get<std::string>());
        const std::string file =
            f.is_object() && f.contains("file") && f["file"].is_string() ? f["file"].get<std::string>() : std::string();
        std::error_code ec;
        if (!file.empty() && std::filesystem::is_regular_file(std::filesystem::path(resDir) / file, ec)) {
            ++present;
        } else {
            report.Problem("Fonts/fonts: font file '" + file + "' not found");
        }
    }
    report.Count("fonts", present);
    for (int l = 0; l < kLanguageCount; ++l) {
        for (const bool bold : {false, true}) {
            const std::string name = TranslateManager::LanguageFont(static_cast<LANGUAGE_TYPE>(l), bold);
            if (names.count(name) == 0) {
                report.Problem("Fonts/fonts: no font '" + name + "' for " +
                               std::string(LanguageColumn(static_cast<LANGUAGE_TYPE>(l))));
            }
        }
    }
}

void CheckTerms(const std::string& resDir, brickfall::ContentReport& report) {
    for (const char* name : {"Table/term_KR.txt", "Table/personal_KR.txt"}) {
        const auto text = ReadFile(std::filesystem::path(resDir) / name);
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
            report.Problem(std::string(name) + ": missing or empty");
        } else {
            report.Count("terms_texts", 1);
        }
    }
}

}  // namespace

void CheckTextContent(const std::string& resDir, brickfall::ContentReport& report) {
    CheckFonts(resDir, report);
    CheckTerms(resDir, report);
    const auto text = ReadFile(std::filesystem::path(resDir) / "Table/translate.json");
    if (!text) {
        report.Problem("Table/translate: not found");
        return;
    }
    std::string error;
    const auto rows = ParseTranslateTable(*text, &error);
    if (!error.empty()) report.Problem("Table/translate: " + error);
    if (!rows) return;
    std::set<std::string> keys;
    std::set<int> languages;
    for (const auto& row : *rows) {
        keys.insert(row.Item);
        for (int l = 0; l < kLanguageCount; ++l) {
            if (row.texts[static_cast<size_t>(l)]) languages.insert(l);
        }
    }
    report.Count("translate_keys", static_cast<long>(keys.size()));
    report.Count("translate_languages", static_cast<long>(languages.size()));
    for (const auto& p : FindTranslateProblems(*rows, nullptr)) report.Problem("Table/translate: " + p);
    CheckReferencedKeys(resDir, "Table/item", {"name", "explain"}, keys, report);
    CheckReferencedKeys(resDir, "Table/achievement", {"translate"}, keys, report);
}
