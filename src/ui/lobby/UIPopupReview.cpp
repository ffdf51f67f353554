#include "ui/lobby/UIPopupReview.h"

#include "rules/Controller.h"
#include "services/AdManager.h"
#include "services/StoreLinks.h"
#include "text/TranslateManager.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UITranslate.h"

namespace {

void SetText(engine::UiText* text, const char* key) {
    if (text == nullptr) return;
    text->SetText(TranslateManager::Instance().GetTranslateText(key));
    ApplyLanguageFont(*text);
}

}  // namespace

void UIPopupReview::BindTemplate(engine::UiBinder& bind) {
    m_transRootGem = bind.Child("GemRoot");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_btnLater = bind.Get<engine::UiButton>("Panel/BtnLater");
    m_textLater = bind.Get<engine::UiText>("Panel/BtnLater/Text");
    m_btnOK = bind.Get<engine::UiButton>("Panel/BtnOK");
    m_textOK = bind.Get<engine::UiText>("Panel/BtnOK/Text");
}

void UIPopupReview::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    SetTexts();
    if (m_uiGem == nullptr && m_transRootGem != nullptr) m_uiGem = UIGem::Create(*m_transRootGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
}

void UIPopupReview::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupReview::SetTexts() {
    SetText(m_textExplain, "Normal71");
    SetText(m_textLater, "Normal84");
    SetText(m_textOK, "Normal09");
}

void UIPopupReview::AddButtonEvent() {
    AddButton(m_btnLater, [this] { OnClickLater(); });
    AddButton(m_btnOK, [this] { OnClickOK(); });
}

void UIPopupReview::AndroidBackKey() {
    if (IsOpenComplete()) OnClickLater();
}

void UIPopupReview::OnClickLater() {
    PlayButtonSound();
    Close();
}

void UIPopupReview::OnClickOK() {
    PlayButtonSound();
    StoreLinks::OpenStorePage();
    // Coming back from the store is not a pause.
    AdManager::Instance().m_donShowPauseAds = false;
    Close();
}
