#include "ui/rewards/UIPlayTimeReward.h"

#include <algorithm>
#include <string>

#include "data/GameTypes.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {
constexpr float kPlayTimeIconGap = 1.0f;
}  // namespace

UIPlayTimeReward* UIPlayTimeReward::Create(engine::Node& parent) {
    return ShellWidget::Create<UIPlayTimeReward>(parent);
}

void UIPlayTimeReward::BindTemplate(engine::UiBinder& bind) {
    m_btnPlayTime = bind.Get<engine::UiButton>("Pad");
    m_imgPad = bind.Get<engine::UiImage>("Pad");
    m_textTime = bind.Get<engine::UiText>("Pad/Time");
    m_objGem = bind.Child("Pad/Gem");
    m_rectGemIcon = bind.Get<engine::UiRect>("Pad/Gem/Icon");
    m_textReward = bind.Get<engine::UiText>("Pad/Gem/Count");
    m_objAlert = bind.Child("Pad/Alert");
    m_objCheck = bind.Child("Pad/Check");
    m_spriteEnablePad = bind.Get<engine::UiImage>("Pads/Enable");
    m_spriteDisablePad = bind.Get<engine::UiImage>("Pads/Disable");
    m_spriteCompletePad = bind.Get<engine::UiImage>("Pads/Complete");
}

void UIPlayTimeReward::SetData(const PlayTimeData& playTimeData, Action actionClickPlayTime) {
    m_playTimeData = &playTimeData;
    m_actionClickPlayTime = std::move(actionClickPlayTime);
    Refresh();
}

void UIPlayTimeReward::OnEnable() {
    m_languageSub = engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    // A reward unlocking while the game runs lights its card at once.
    m_playTimeSub = engine::Subscription(Controller::PlayTime::m_eventChangePlayTime, [this] { Refresh(); });
    if (m_btnPlayTime != nullptr) {
        m_clickId = m_btnPlayTime->AddClickHandler([this] {
            OnClick();
            return true;
        });
    }
    Refresh();
}

void UIPlayTimeReward::OnDisable() {
    m_languageSub.Reset();
    m_playTimeSub.Reset();
    if (m_btnPlayTime != nullptr) m_btnPlayTime->RemoveClickHandler(m_clickId);
}

void UIPlayTimeReward::Refresh() {
    if (m_playTimeData == nullptr || m_playTimeData->saveData == nullptr) return;
    const auto state = static_cast<REWARD_STATE>(m_playTimeData->saveData->state);
    if (m_textReward != nullptr) m_textReward->SetText(UiParts::Count(m_playTimeData->reward));
    const engine::UiImage* look = state == REWARD_STATE::ENABLE_REWARD ? m_spriteEnablePad
                                  : state == REWARD_STATE::COMPLETE    ? m_spriteCompletePad
                                                                       : m_spriteDisablePad;
    TakeLook(m_imgPad, look);
    if (m_objAlert != nullptr) m_objAlert->SetActive(state == REWARD_STATE::ENABLE_REWARD);
    if (m_objCheck != nullptr) m_objCheck->SetActive(state == REWARD_STATE::COMPLETE);
    if (m_objGem != nullptr) m_objGem->SetActive(state != REWARD_STATE::COMPLETE);
    SetTexts();
}

void UIPlayTimeReward::SetTexts() {
    if (m_playTimeData == nullptr) return;
    UiParts::SetText(m_textTime, UiParts::Counted("Normal80", m_playTimeData->completeTime));
    if (m_textReward != nullptr) ApplyLanguageFont(*m_textReward);
    if (IsActiveAndEnabled()) StartSequence(PlaceGemIcon());
}

// Once the amount has its size.
engine::Sequence UIPlayTimeReward::PlaceGemIcon() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectGemIcon, m_textReward, kPlayTimeIconGap);
}

void UIPlayTimeReward::OnClick() {
    PlayButtonSound();
    if (m_actionClickPlayTime && m_playTimeData != nullptr) m_actionClickPlayTime(*m_playTimeData);
}
