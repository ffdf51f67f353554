#include "text/TranslateManager.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/text/FontLibrary.h"
#include "text/LocaleFormat.h"
#include "text/TableLanguageData.h"

namespace {

const char* const kTablePath = "Table/translate";

// The font of each language's script; "default" (Latin, Cyrillic) cannot show Hangul, Han,
// kana, Thai or Arabic, so those languages carry their own.
const std::array<std::string, kLanguageCount>& LanguageFonts() {
    static const std::array<std::string, kLanguageCount> fonts = {
        "korean", "default", "japanese", "default",    "default",    "default", "default", "default",
        "thai",   "default", "default",  "chinese_sc", "chinese_tc", "arabic",  "default", "default"};
    return fonts;
}

}  // namespace

TranslateManager& TranslateManager::Instance() {
    static TranslateManager instance;
    return instance;
}

void TranslateManager::Init() {
    m_changeFont = false;
    engine::FontLibrary fonts;
    if (fonts.LoadTable()) {
        for (int l = 0; l < kLanguageCount; ++l) {
            for (const bool bold : {false, true}) {
                const std::string name = LanguageFont(static_cast<LANGUAGE_TYPE>(l), bold);
                if (!fonts.Has(name)) BF_LOG_ERROR("Fonts/fonts: no font '%s'", name.c_str());
            }
        }
    }
    m_tablePending = true;
}

void TranslateManager::LoadIfPending() const {
    // The maps are this manager's own; only their reading is put off.
    if (m_tablePending) const_cast<TranslateManager*>(this)->LoadData();
}

void TranslateManager::LoadData() {
    const auto text = engine::Resources::LoadText(kTablePath);
    if (!text) {
        BF_LOG_ERROR("%s: not found, every text shows its key", kTablePath);
        LoadFromText("[]");
        return;
    }
    LoadFromText(*text);
}

void TranslateManager::LoadFromText(const std::string& json) {
    m_tablePending = false;
    for (auto& dic : dicTotalLanguege) dic.clear();
    std::string error;
    const auto rows = ParseTranslateTable(json, &error);
    if (!error.empty()) BF_LOG_ERROR("%s: %s", kTablePath, error.c_str());
    if (!rows) return;
    for (const auto& row : *rows) {
        for (int l = 0; l < kLanguageCount; ++l) {
            const auto& cell = row.texts[static_cast<size_t>(l)];
            dicTotalLanguege[static_cast<size_t>(l)][row.Item] = cell.value_or(std::string());
        }
    }
}

void TranslateManager::SetLanguageData(LANGUAGE_TYPE language) {
    const int i = static_cast<int>(language);
    if (i < 0 || i >= kLanguageCount) {
        BF_LOG_ERROR("%s: language %d is not offered", kTablePath, i);
        return;
    }
    m_current = language;
    dic_language = &dicTotalLanguege[static_cast<size_t>(i)];
}

void TranslateManager::SetLanguage(LANGUAGE_TYPE language, const std::function<void()>& announce) {
    SetLanguageData(language);
    m_changeFont = true;
    if (announce) announce();
    m_changeFont = false;
}

std::string TranslateManager::GetTranslateText(const std::string& key) const {
    LoadIfPending();
    if (!key.empty() && dic_language != nullptr) {
        const auto it = dic_language->find(key);
        if (it != dic_language->end()) return it->second;
    }
    return "No Key_" + key;
}

std::string TranslateManager::GetPluralText(const std::string& key, long long count) const {
    LoadIfPending();
    if (!key.empty() && dic_language != nullptr) {
        const auto it = dic_language->find(key + "#" + PluralCategory(count, m_current));
        if (it != dic_language->end()) return it->second;
    }
    return GetTranslateText(key);
}

std::string TranslateManager::GetTextIn(const std::string& key, LANGUAGE_TYPE language) const {
    const int i = static_cast<int>(language);
    if (i < 0 || i >= kLanguageCount) return "No Key_" + key;
    const auto& table = dicTotalLanguege[static_cast<size_t>(i)];
    const auto it = table.find(key);
    return it != table.end() ? it->second : "No Key_" + key;
}

std::string TranslateManager::LanguageFont(LANGUAGE_TYPE language, bool bold) {
    const int i = static_cast<int>(language);
    const std::string& base = LanguageFonts()[static_cast<size_t>(i >= 0 && i < kLanguageCount ? i : 1)];
    if (!bold) return base;
    return base == "default" ? "bold" : base + "_bold";
}

bool TranslateManager::IsBoldFont(const std::string& font) {
    return font == "bold" || (font.size() > 5 && font.compare(font.size() - 5, 5, "_bold") == 0);
}

std::string TranslateManager::FontFor(const std::string& currentFont) const {
    if (dic_language == nullptr) return currentFont;
    // The weight the screen chose is kept in every language.
    const bool bold = IsBoldFont(currentFont);
    std::string own = LanguageFont(m_current, bold);
    const std::string defaultFont = bold ? "bold" : m_defaultFont;
    if (own != defaultFont) return own;
    // A default-font language restores the default only during a change: the step order puts
    // one right after each language with a font of its own.
    return m_changeFont ? defaultFont : currentFont;
}

size_t TranslateManager::KeyCount(LANGUAGE_TYPE language) const {
    LoadIfPending();
    const int i = static_cast<int>(language);
    return i >= 0 && i < kLanguageCount ? dicTotalLanguege[static_cast<size_t>(i)].size() : 0;
}
