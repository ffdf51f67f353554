#include "ui/shell/UITranslate.h"

#include "engine/ui/UiTemplate.h"
#include "text/TranslateManager.h"

void ApplyLanguageFont(engine::UiText& text) {
    const TranslateManager& tm = TranslateManager::Instance();
    if (!tm.HasLanguage()) return;
    text.font = TranslateManager::LanguageFont(tm.Current(), TranslateManager::IsBoldFont(text.font));
}

void TranslateTexts(engine::Node& root) {
    if (auto* text = root.GetBehaviour<engine::UiText>()) {
        if (const auto* key = root.GetBehaviour<engine::UiTextKey>()) {
            text->text = TranslateManager::Instance().GetTranslateText(key->key);
        }
        ApplyLanguageFont(*text);
    }
    for (const auto& c : root.Children()) TranslateTexts(*c);
}
