#include "text/TableLanguageData.h"

#include <nlohmann/json.hpp>

std::optional<std::vector<TableLanguageData>> ParseTranslateTable(const std::string& json, std::string* error) {
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        if (error != nullptr) *error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<TableLanguageData> rows;
    rows.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& obj = doc[i];
        const auto it = obj.is_object() ? obj.find("Item") : obj.end();
        if (!obj.is_object() || it == obj.end() || !it->is_string()) {
            if (error != nullptr) *error += "row " + std::to_string(i) + " has no Item; ";
            continue;
        }
        TableLanguageData row;
        row.Item = it->get<std::string>();
        for (int l = 0; l < kLanguageCount; ++l) {
            const auto cell = obj.find(std::string(kLanguageColumns[static_cast<size_t>(l)]));
            if (cell != obj.end() && cell->is_string()) row.texts[static_cast<size_t>(l)] = cell->get<std::string>();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
