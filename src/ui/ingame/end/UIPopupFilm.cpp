#include "ui/ingame/end/UIPopupFilm.h"

#include "rules/Controller.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"

void UIPopupFilm::BindTemplate(engine::UiBinder& bind) { m_btnSkip = bind.Get<engine::UiButton>("Bar/Skip"); }

void UIPopupFilm::OnEnable() {
    TranslateTexts(*GetNode());
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { TranslateTexts(*GetNode()); });
}

void UIPopupFilm::AddButtonEvent() {
    AddButton(m_btnSkip, [this] { Skip(); });
}

void UIPopupFilm::AndroidBackKey() { Skip(); }

void UIPopupFilm::Skip() {
    PlayButtonSound();
    if (m_actionSkip) m_actionSkip();
}
