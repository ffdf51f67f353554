/*
 * Fills one recycled row of the language list and reports taps on it. BindTemplate adds the click
 * handler once, while SetData may run many times for different languages, so the handler reads the
 * stored language and action at the moment of the tap.
 */
#include "ui/lobby/UILanguageItem.h"

#include "text/TranslateManager.h"
#include "ui/shell/ShellWidget.h"

UILanguageItem* UILanguageItem::Create(engine::Node& parent) { return ShellWidget::Create<UILanguageItem>(parent); }

void UILanguageItem::BindTemplate(engine::UiBinder& bind) {
    m_btnLanguage = bind.Root().GetBehaviour<engine::UiButton>();
    m_imgBack = bind.Root().GetBehaviour<engine::UiImage>();
    m_textName = bind.Get<engine::UiText>("Name");
    m_objMark = bind.Child("Mark");
    m_mirror.Add(m_objMark);
    if (m_btnLanguage != nullptr) {
        m_clickId = m_btnLanguage->AddClickHandler([this] {
            if (m_onChoose) m_onChoose(m_language);
            return true;
        });
    }
}

void UILanguageItem::OnDestroy() {
    if (m_btnLanguage != nullptr) m_btnLanguage->RemoveClickHandler(m_clickId);
}

// The name keeps its own language's font whatever the list is read in, so every script shows.
void UILanguageItem::SetData(LANGUAGE_TYPE language, bool current, bool rightToLeft, Action onChoose) {
    m_language = language;
    m_onChoose = std::move(onChoose);
    if (m_textName != nullptr) {
        m_textName->text = TranslateManager::Instance().GetTextIn("Lobby_Language_Name", language);
        // The old font is asked whether it is bold before it is replaced, so the weight set on the
        // text is passed on at each new binding.
        m_textName->font = TranslateManager::LanguageFont(language, TranslateManager::IsBoldFont(m_textName->font));
    }
    if (m_imgBack != nullptr) m_imgBack->sprite = current ? m_spriteCurrent : m_spriteOther;
    if (m_objMark != nullptr) m_objMark->SetActive(current);
    m_mirror.Apply(rightToLeft);
}
