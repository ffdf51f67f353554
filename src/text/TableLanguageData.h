#pragma once
// One row of "Table/translate": a key and its text per language column (absent = no text).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "text/LANGUAGE_TYPE.h"

struct TableLanguageData {
    std::string Item;
    std::array<std::optional<std::string>, kLanguageCount> texts;  // by LANGUAGE_TYPE

    const std::optional<std::string>& Text(LANGUAGE_TYPE l) const { return texts[static_cast<size_t>(l)]; }
};

// Parses the table text; nullopt (with the reason in `error`) when it is not an array of rows.
// A row without a string "Item" is skipped and named in `error`; a non-string cell reads as absent.
std::optional<std::vector<TableLanguageData>> ParseTranslateTable(const std::string& json, std::string* error);
