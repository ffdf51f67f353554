#include "ui/rewards/UIPopupAchievement.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/DateTime.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/UIAchievement.h"
#include "ui/rewards/UIPlayTimeReward.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr int kDailyFreeClaims = 3;
constexpr float kCountDownSec = 0.3f;
constexpr float kCardHeight = 100.0f;
constexpr float kCardGap = 15.0f;
constexpr float kSectionMargin = 30.0f;
constexpr float kPlayTimeStepX = 148.0f;
constexpr int kAchievementVideoMultiple = 2;

int DailyFreeClaims(Profile& profile) {
    const SaveDailyFree* save = profile.data.dailyFree.dailyFreeData.saveData;
    return save != nullptr ? save->rewardCount : 0;
}

}  // namespace

std::string UIPopupAchievement::TimeToMidnightText() {
    const DateTime now = DateTime::Now();
    const DateTime midnight = DateTime::Today().AddSeconds(86'400);
    // A clock set back past midnight must not print more than a day.
    const long long left =
        std::clamp<long long>((midnight.localTicks - now.localTicks) / DateTime::kTicksPerSecond, 0, 86'400);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return text;
}

void UIPopupAchievement::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textPlayBonus = bind.Get<engine::UiText>("Panel/PlayBonus/Title");
    m_transRootPlayBonus = bind.Child("Panel/PlayBonus/Cards");
    m_btnDailyFree = bind.Get<engine::UiButton>("Panel/DailyFree");
    m_textDailyFree = bind.Get<engine::UiText>("Panel/DailyFree/Title");
    m_textDailyFreeExplain = bind.Get<engine::UiText>("Panel/DailyFree/Explain");
    m_textDailyFreeGet = bind.Get<engine::UiText>("Panel/DailyFree/Get");
    if (m_btnDailyFree != nullptr)
        m_mirrorDailyFree.AddChildren(m_btnDailyFree->GetNode(), {"Title", "Explain", "Get"});
    m_rectAchievement = bind.Get<engine::UiRect>("Panel/Mission");
    m_textMission = bind.Get<engine::UiText>("Panel/Mission/Title");
    m_transRootAchievement = bind.Child("Panel/Mission/Cards");
}

void UIPopupAchievement::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Listen(Controller::DailyFree::m_eventChangeDailyFree, [this] { SetDailyFree(); });
    Controller::User::CheckNewDate(PlayerProfile());
    SetDailyFree();
    SetTexts();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) {
        m_uiGem->SetShopButton(true);
        m_uiGem->SetBackEvent([this] {
            PlayButtonSound();
            Close();
        });
    }
    CreateCards();
    for (std::size_t i = 0; i < m_arrayAchievements.size(); ++i) {
        m_arrayAchievements[i]->SetData(PlayerProfile().data.achievement.achievementDatas[i],
                                        [this](const AchievementData& a) { OnClickAchievement(a); });
    }
    for (std::size_t i = 0; i < m_arrayPlaytimeRewards.size(); ++i) {
        m_arrayPlaytimeRewards[i]->SetData(PlayerProfile().data.playTime.playTimeDatas[i],
                                           [this](const PlayTimeData& p) { OnClickPlayTime(p); });
    }
}

void UIPopupAchievement::OnDisable() {
    PopupBaseAnimation::OnDisable();
    m_coroutineTime.Stop();
}

void UIPopupAchievement::SetTexts() {
    RewardText::SetKey(m_textMission, "Normal119");
    RewardText::SetKey(m_textDailyFree, "Normal160");
    RewardText::SetKey(m_textDailyFreeExplain, "Normal27", {UiParts::Count(Controller::DailyFree::MostGemsADay())});
    RewardText::SetKey(m_textPlayBonus, "Normal31");
    if (m_textDailyFreeGet != nullptr) ApplyLanguageFont(*m_textDailyFreeGet);
    m_mirrorDailyFree.Apply(UiParts::IsRightToLeft());
}

void UIPopupAchievement::CreateCards() {
    if (m_arrayAchievements.empty() && m_transRootAchievement != nullptr) {
        for (std::size_t i = 0; i < PlayerProfile().data.achievement.achievementDatas.size(); ++i) {
            UIAchievement* card = UIAchievement::Create(*m_transRootAchievement);
            if (card == nullptr) break;
            m_arrayAchievements.push_back(card);
        }
        SizeMissionSection();
    }
    if (m_arrayPlaytimeRewards.empty() && m_transRootPlayBonus != nullptr) {
        const auto count = static_cast<float>(PlayerProfile().data.playTime.playTimeDatas.size());
        for (std::size_t i = 0; i < PlayerProfile().data.playTime.playTimeDatas.size(); ++i) {
            UIPlayTimeReward* card = UIPlayTimeReward::Create(*m_transRootPlayBonus);
            if (card == nullptr) break;
            const float x = (static_cast<float>(i) - 0.5f * (count - 1.0f)) * kPlayTimeStepX;
            card->GetNode()->SetLocalPosition({x, 0, 0});
            m_arrayPlaytimeRewards.push_back(card);
        }
    }
}

// The mission panel grows with its cards: heading on top, the cards stacked under it.
void UIPopupAchievement::SizeMissionSection() {
    if (m_rectAchievement == nullptr || m_textMission == nullptr || m_transRootAchievement == nullptr) return;
    const auto* headingRect = m_textMission->GetNode()->GetBehaviour<engine::UiRect>();
    const float h = headingRect != nullptr ? headingRect->sizeDelta.y : 0.0f;
    const auto n = static_cast<float>(m_arrayAchievements.size());
    const float b = n > 0 ? kCardHeight * n + kCardGap * (n - 1.0f) : 0.0f;
    const float height = h + b + kSectionMargin;
    m_rectAchievement->sizeDelta.y = height;
    const float c = height * 0.5f - 10.0f;
    m_textMission->GetNode()->SetLocalPosition({0, c - 0.5f * h, 0});
    m_transRootAchievement->SetLocalPosition({0, c - h - 10.0f - 0.5f * b, 0});
    for (std::size_t i = 0; i < m_arrayAchievements.size(); ++i) {
        const float y = 0.5f * b - 0.5f * kCardHeight - static_cast<float>(i) * (kCardHeight + kCardGap);
        m_arrayAchievements[i]->GetNode()->SetLocalPosition({0, y, 0});
    }
}

void UIPopupAchievement::SetDailyFree() {
    m_coroutineTime.Stop();
    if (DailyFreeClaims(PlayerProfile()) < kDailyFreeClaims) {
        RewardText::SetKey(m_textDailyFreeGet, "Normal161");
        return;
    }
    m_coroutineTime = StartSequence(CountDown());
}

// Shows the wait only; the next opening settles the new day.
engine::Sequence UIPopupAchievement::CountDown() {
    while (true) {
        if (m_textDailyFreeGet != nullptr) m_textDailyFreeGet->SetText(TimeToMidnightText());
        co_await engine::WaitRealSeconds(kCountDownSec);
    }
}

void UIPopupAchievement::AddButtonEvent() {
    AddButton(m_btnDailyFree, [] {
        PlayButtonSound();
        UIManager::Instance().OpenPopupByName(kDailyFreePopup);
    });
}

void UIPopupAchievement::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void UIPopupAchievement::OnClickAchievement(const AchievementData& achievementData) {
    if (achievementData.rewardState != ToInt(REWARD_STATE::ENABLE_REWARD)) return;
    const int type = achievementData.type;
    UIPopupRewardEffect::ClaimGems(
        [this, type] { return Controller::Achievement::GetAchievementReward(PlayerProfile(), type); },
        kAchievementVideoMultiple);
}

void UIPopupAchievement::OnClickPlayTime(const PlayTimeData& playTimeData) {
    if (playTimeData.saveData == nullptr || playTimeData.saveData->state != ToInt(REWARD_STATE::ENABLE_REWARD)) return;
    const int index = playTimeData.index;
    UIPopupRewardEffect::ClaimGems(
        [this, index] { return Controller::PlayTime::GetPlayTimeReward(PlayerProfile(), index); },
        kAchievementVideoMultiple);
}
