#include "ui/ingame/end/UIPopupFilm.h"

#include "rules/Controller.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"

void UIPopupFilm::BindTemplate(engine::UiBinder& bind) { m_btnSkip = bind.Get<engine::UiButton>("Bar/Skip"); }

void UIPopupFilm::OnEnable() {
    TranslateTexts(*GetNode());
    m_languageSub =
        engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { TranslateTexts(*GetNode()); });
}

void UIPopupFilm::OnDisable() { m_languageSub.Reset(); }

void UIPopupFilm::AddButtonEvent() {
    AddButton(m_btnSkip, [this] { Skip(); });
}

void UIPopupFilm::RemoveButtonEvent() { RemoveButtons(); }

void UIPopupFilm::AndroidBackKey() { Skip(); }

void UIPopupFilm::Skip() {
    PlayButtonSound();
    if (m_actionSkip) m_actionSkip();
}
