#include "ui/rewards/UIPopupOpenBall.h"

#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "game/board/SpriteManager.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/shell/ShellSound.h"

void UIPopupOpenBall::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_imgIcon = bind.Get<engine::UiImage>("Panel/Icon");
    m_textAddBall = bind.Get<engine::UiText>("Panel/AddBall");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_btnOK = bind.Get<engine::UiButton>("Panel/BtnOK");
    m_textOK = bind.Get<engine::UiText>("Panel/BtnOK/Text");
}

void UIPopupOpenBall::OnEnable() {
    PopupBaseAnimation::OnEnable();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::RewardPopup);
    }
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
}

void UIPopupOpenBall::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupOpenBall::SetData(int ballIndex, Action actionClose) {
    m_ballData = PlayerProfile().data.ball.GetBallData(ballIndex);
    m_actionClose = std::move(actionClose);
    if (m_imgIcon != nullptr) {
        m_imgIcon->GetNode()->SetActive(m_ballData != nullptr);
        if (m_ballData != nullptr) m_imgIcon->sprite = SpriteManager::GetBallIcon(m_ballData->index);
    }
    SetTexts();
}

void UIPopupOpenBall::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal153");
    RewardText::SetAddBall(m_textAddBall, m_ballData != nullptr ? m_ballData->addBallCount : 0);
    // A free ball is owned the moment it opens, so the shop offers it to select, not to buy.
    const bool free = m_ballData != nullptr && m_ballData->price <= 0;
    RewardText::SetKey(m_textExplain, free ? kExplainFreeKey : "Normal154");
    RewardText::SetKey(m_textOK, "Normal09");
}

void UIPopupOpenBall::AddButtonEvent() {
    AddButton(m_btnClose, [this] { OnClickClose(); });
    AddButton(m_btnOK, [this] { OnClickClose(); });
}

void UIPopupOpenBall::OnClickClose() {
    PlayButtonSound();
    Close();
}

void UIPopupOpenBall::AndroidBackKey() {
    if (IsOpenComplete()) OnClickClose();
}

void UIPopupOpenBall::OnCompleteCloseAnimation() {
    // Taken first: the action may open this same popup again for the next ball.
    Action action = std::exchange(m_actionClose, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (action) action();
}
