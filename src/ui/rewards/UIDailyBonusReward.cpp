#include "ui/rewards/UIDailyBonusReward.h"

#include <string>

#include "engine/ui/UiTemplate.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {
constexpr float kTodayFontSize = 36.0f;
constexpr float kOtherFontSize = 32.0f;
constexpr int kSlotsPerPicture = 3;

void SetWidth(engine::UiRect* rect, float width) {
    if (rect != nullptr) rect->sizeDelta.x = width;
}
}  // namespace

UIDailyBonusReward* UIDailyBonusReward::Create(engine::Node& parent) {
    return ShellWidget::Create<UIDailyBonusReward>(parent);
}

void UIDailyBonusReward::BindTemplate(engine::UiBinder& bind) {
    m_objNotToday = bind.Child("NotToday");
    m_rectNotTodayPad = bind.Get<engine::UiRect>("NotToday/Pad");
    m_textDay = bind.Get<engine::UiText>("Day");
    m_objToday = bind.Child("Today");
    m_rectTodayPad = bind.Get<engine::UiRect>("Today/Pad");
    m_textToday = bind.Get<engine::UiText>("Today/Badge/Label");
    m_textRewardCount = bind.Get<engine::UiText>("Count");
    m_arrayGems.clear();
    if (engine::Node* gems = bind.Child("Gems")) {
        for (const auto& child : gems->Children()) m_arrayGems.push_back(child.get());
    }
    m_objStars = bind.Child("Today/Stars");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_notTodayWidth = values->Get("notTodayWidth", m_notTodayWidth);
        m_notTodayLargeWidth = values->Get("notTodayLargeWidth", m_notTodayLargeWidth);
        m_todayWidth = values->Get("todayWidth", m_todayWidth);
        m_todayLargeWidth = values->Get("todayLargeWidth", m_todayLargeWidth);
    }
}

void UIDailyBonusReward::SetData(const DailyBonusRewardData& rewardData, bool isEnable, bool isLast) {
    m_rewardData = rewardData;
    if (m_objNotToday != nullptr) m_objNotToday->SetActive(!isEnable);
    if (m_objToday != nullptr) m_objToday->SetActive(isEnable);
    SetWidth(m_rectNotTodayPad, isLast ? m_notTodayLargeWidth : m_notTodayWidth);
    SetWidth(m_rectTodayPad, isLast ? m_todayLargeWidth : m_todayWidth);
    const int picture = rewardData.index / kSlotsPerPicture;
    for (int i = 0; i < static_cast<int>(m_arrayGems.size()); ++i) m_arrayGems[i]->SetActive(i == picture);
    if (m_textRewardCount != nullptr) {
        m_textRewardCount->SetText(UiParts::Count(rewardData.count));
        m_textRewardCount->fontSize = isEnable ? kTodayFontSize : kOtherFontSize;
    }
    if (m_objStars != nullptr) m_objStars->SetActive(isEnable);
    SetTexts();
}

void UIDailyBonusReward::OnEnable() {
    m_languageSub = engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
}

void UIDailyBonusReward::OnDisable() { m_languageSub.Reset(); }

void UIDailyBonusReward::SetTexts() {
    RewardText::SetKey(m_textDay, "Normal28", {std::to_string(m_rewardData.index + 1)});
    RewardText::SetKey(m_textToday, "Normal146");
    if (m_textRewardCount != nullptr) ApplyLanguageFont(*m_textRewardCount);
}
