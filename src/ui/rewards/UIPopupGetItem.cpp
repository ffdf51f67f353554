#include "ui/rewards/UIPopupGetItem.h"

#include "data/DataRecords.h"
#include "game/board/SpriteManager.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"

void UIPopupGetItem::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_imgItem = bind.Get<engine::UiImage>("Panel/Icon");
    m_textAddBall = bind.Get<engine::UiText>("Panel/AddBall");
    m_btnReceive = bind.Get<engine::UiButton>("Panel/BtnReceive");
    m_textReceive = bind.Get<engine::UiText>("Panel/BtnReceive/Text");
}

void UIPopupGetItem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
}

void UIPopupGetItem::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupGetItem::SetData(const BallData& ballData, Action actionOK) {
    m_ballData = &ballData;
    m_actionReceive = std::move(actionOK);
    if (m_imgItem != nullptr) m_imgItem->sprite = SpriteManager::GetBallIcon(ballData.index);
    SetTexts();
}

void UIPopupGetItem::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal77");
    RewardText::SetKey(m_textReceive, "Normal26");
    RewardText::SetAddBall(m_textAddBall, m_ballData != nullptr ? m_ballData->addBallCount : 0);
}

void UIPopupGetItem::AddButtonEvent() {
    AddButton(m_btnReceive, [this] {
        PlayButtonSound();
        Receive();
    });
}

void UIPopupGetItem::AndroidBackKey() {
    if (IsOpenComplete()) Receive();
}

void UIPopupGetItem::Receive() {
    // Once per opening: the close that follows turns the button off until the next one.
    Action action = std::exchange(m_actionReceive, {});
    if (action) action();
    Close();
}
