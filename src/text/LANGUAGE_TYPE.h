#pragma once
// The offered languages in the settings' stepping order; the saved language is one of these.

#include <array>
#include <string_view>

enum class LANGUAGE_TYPE { KO = 0, EN, JA, FR, RU, PT, DE, ES, TH, IT, ID, SC, TC, AR, MS, TR, MAX };

constexpr int kLanguageCount = static_cast<int>(LANGUAGE_TYPE::MAX);

// Column names of the translation table, indexed by LANGUAGE_TYPE.
constexpr std::array<std::string_view, kLanguageCount> kLanguageColumns = {
    "KO", "EN", "JA", "FR", "RU", "PT", "DE", "ES", "TH", "IT", "ID", "SC", "TC", "AR", "MS", "TR"};

constexpr std::string_view LanguageColumn(LANGUAGE_TYPE l) {
    const int i = static_cast<int>(l);
    return i >= 0 && i < kLanguageCount ? kLanguageColumns[static_cast<size_t>(i)] : std::string_view{};
}

// The language after `l` in the settings' order; the last wraps to the first.
constexpr LANGUAGE_TYPE NextLanguage(LANGUAGE_TYPE l) {
    const int i = static_cast<int>(l);
    return static_cast<LANGUAGE_TYPE>(i >= 0 && i + 1 < kLanguageCount ? i + 1 : 0);
}
