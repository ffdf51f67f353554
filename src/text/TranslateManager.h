#pragma once
// Every visible text by key from "Table/translate", in the current language, and the font a
// text widget needs for that language. One per application, created on first use.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "text/LANGUAGE_TYPE.h"

class TranslateManager {
public:
    TranslateManager() = default;  // tests make their own; the game uses Instance()
    static TranslateManager& Instance();

    // Start-up: fonts checked; the table is read at the first text asked for (a headless game asks
    // for none, and reading it was a quarter of its start). Safe to call again (reloads).
    void Init();
    // Reads "Table/translate" into one map per language; a missing or broken file leaves them empty.
    void LoadData();
    void LoadFromText(const std::string& json);
    void SetLanguageData(LANGUAGE_TYPE language);
    // The language change the settings rules make: set the language, then announce it while
    // fonts may be restored, so every screen re-translates with the right font.
    void SetLanguage(LANGUAGE_TYPE language, const std::function<void()>& announce = {});

    // The text of `key` in the current language ("" when the table has none for it), or
    // "No Key_<key>" for an empty or unknown key or before any language is set.
    std::string GetTranslateText(const std::string& key) const;
    // The text of `key` for `count` things: the row "<key>#<category>" of the count's plural
    // category in the current language ("Normal01#few" in Russian for 3), else the row `key`.
    std::string GetPluralText(const std::string& key, long long count) const;
    // The text of `key` in `language`, whatever the current one ("" when that cell is empty):
    // the language list names each language in its own words.
    std::string GetTextIn(const std::string& key, LANGUAGE_TYPE language) const;

    // The font a widget should have in the current language, given the one it has now.
    std::string FontFor(const std::string& currentFont) const;
    // Works for any text widget with a `font` name.
    template <typename TextWidget>
    void ChangeFont(TextWidget& text) const {
        text.font = FontFor(text.font);
    }
    void SetChangeFont(bool isEnable) { m_changeFont = isEnable; }
    bool IsChangingFont() const { return m_changeFont; }

    LANGUAGE_TYPE Current() const { return m_current; }
    bool HasLanguage() const { return dic_language != nullptr; }
    size_t KeyCount(LANGUAGE_TYPE language) const;
    // The font of a language's script, regular or bold ("korean", "korean_bold", "default", "bold").
    static std::string LanguageFont(LANGUAGE_TYPE language, bool bold = false);
    static bool IsBoldFont(const std::string& font);
    const std::string& DefaultFont() const { return m_defaultFont; }

private:
    std::array<std::map<std::string, std::string>, kLanguageCount> dicTotalLanguege;
    const std::map<std::string, std::string>* dic_language = nullptr;
    LANGUAGE_TYPE m_current = LANGUAGE_TYPE::KO;
    std::string m_defaultFont = "default";
    bool m_changeFont = false;
    mutable bool m_tablePending = false;
    void LoadIfPending() const;
};
