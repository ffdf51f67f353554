#include "text/TranslateTableCheck.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string StripPlaceholders(const std::string& text) {
    static const std::regex token(R"(\{[0-9]+(:[^}]*)?\})");
    return std::regex_replace(text, token, "");
}

// Languages whose texts must hold at least one letter of their own script.
const std::map<LANGUAGE_TYPE, std::vector<UScriptCode>>& ScriptsOfLanguage() {
    static const std::map<LANGUAGE_TYPE, std::vector<UScriptCode>> scripts = {
        {LANGUAGE_TYPE::KO, {USCRIPT_HANGUL}},   {LANGUAGE_TYPE::JA, {USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HAN}},
        {LANGUAGE_TYPE::RU, {USCRIPT_CYRILLIC}}, {LANGUAGE_TYPE::TH, {USCRIPT_THAI}},
        {LANGUAGE_TYPE::SC, {USCRIPT_HAN}},      {LANGUAGE_TYPE::TC, {USCRIPT_HAN}},
        {LANGUAGE_TYPE::AR, {USCRIPT_ARABIC}},
    };
    return scripts;
}

bool HasScript(const std::string& text, const std::vector<UScriptCode>& wanted) {
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        UErrorCode err = U_ZERO_ERROR;
        const UScriptCode s = uscript_getScript(u.char32At(i), &err);
        if (U_SUCCESS(err) && std::find(wanted.begin(), wanted.end(), s) != wanted.end()) return true;
    }
    return false;
}

bool HasLetter(const std::string& text) {
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        if (u_isalpha(u.char32At(i))) return true;
    }
    return false;
}

void CheckCell(const TableLanguageData& row, LANGUAGE_TYPE l, const SameAsEnglish* same,
               std::vector<std::string>& out) {
    const std::string where = row.Item + "/" + std::string(LanguageColumn(l)) + ": ";
    const auto& cell = row.Text(l);
    if (!cell) {
        out.push_back(where + "missing");
        return;
    }
    if (Trim(*cell).empty()) {
        out.push_back(where + "empty");
        return;
    }
    const auto& en = row.Text(LANGUAGE_TYPE::EN);
    if (l == LANGUAGE_TYPE::EN || !en) return;
    if (Placeholders(*cell) != Placeholders(*en)) out.push_back(where + "placeholders differ from English");
    const bool allowed = same != nullptr && same->count({l, Trim(*cell)}) != 0;
    if (same != nullptr && !allowed && Trim(*cell) == Trim(*en) && HasLetter(StripPlaceholders(*cell))) {
        out.push_back(where + "left in English");
    }
    const auto scripts = ScriptsOfLanguage().find(l);
    if (same != nullptr && scripts != ScriptsOfLanguage().end() && !allowed && HasLetter(StripPlaceholders(*cell)) &&
        !HasScript(*cell, scripts->second)) {
        out.push_back(where + "not written in the language's script");
    }
}

}  // namespace

std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex token(R"(\{[0-9]+(:[^}]*)?\})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        out.push_back(it->str());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> FindTranslateProblems(const std::vector<TableLanguageData>& rows,
                                               const SameAsEnglish* sameAsEnglish) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& row : rows) {
        if (row.Item.empty()) out.push_back("a row has an empty Item");
        if (!seen.insert(row.Item).second) out.push_back(row.Item + ": key appears twice");
        for (int l = 0; l < kLanguageCount; ++l) CheckCell(row, static_cast<LANGUAGE_TYPE>(l), sameAsEnglish, out);
    }
    return out;
}
