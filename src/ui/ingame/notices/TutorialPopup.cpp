#include "ui/ingame/notices/TutorialPopup.h"

#include <utility>

#include "audio/SoundManager.h"
#include "rules/Controller.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/shell/ShellSound.h"

void TutorialPopup::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Child("Panel/Title/TitlePoint");
    m_textItemExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_textFree = bind.Get<engine::UiText>("Panel/Free");
    m_btnOK = bind.Get<engine::UiButton>("Panel/BtnOK");
    m_textOK = bind.Get<engine::UiText>("Panel/BtnOK/Text");
}

void TutorialPopup::OnEnable() {
    PopupBaseAnimation::OnEnable();
    m_isAnswered = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Popup_open);
    }
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTranslate(); });
}

void TutorialPopup::OnDisable() { PopupBaseAnimation::OnDisable(); }

void TutorialPopup::PlaceTitlePoint() {
    StartSequence(NoticeUi::PlaceTitlePoint(GetNode(), m_textTitle, m_rectTitlePoint));
}

void TutorialPopup::AddButtonEvent() {
    AddButton(m_btnOK, [this] { OnClickOK(); });
}

void TutorialPopup::AndroidBackKey() {
    if (IsOpenComplete()) OnClickOK();
}

void TutorialPopup::OnClickOK() {
    PlayButtonSound();
    m_isAnswered = true;
    Close();
}

void TutorialPopup::OnCompleteCloseAnimation() {
    // Taken first: the hand opened below may be asked to close this game's popups again.
    auto onClose = std::exchange(m_onClose, {});
    const bool answered = std::exchange(m_isAnswered, false);
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (answered) OpenFocus();
    if (onClose) onClose();
}
