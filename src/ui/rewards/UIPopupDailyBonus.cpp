#include "ui/rewards/UIPopupDailyBonus.h"

#include <algorithm>
#include <string>

#include "data/Profile.h"
#include "rules/Controller.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/UIDailyBonusReward.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr int kCardsPerRow = 3;
constexpr float kCardStepX = 190.0f;
constexpr float kCardStepY = -200.0f;
constexpr float kDailyBonusTitlePointGap = 12.0f;
constexpr int kDailyBonusVideoMultiple = 2;
const engine::Color kSpentTint{0.55f, 0.58f, 0.64f, 1.0f};

SaveDailyBonus* Bonus(Profile& profile) { return profile.data.dailyBonus.dailyBonusData.saveData; }
bool IsBonusWaiting(Profile& profile) { return Bonus(profile) != nullptr && Bonus(profile)->enableReward; }

}  // namespace

bool UIPopupDailyBonus::OpenIfBonusWaiting() {
    if (!IsBonusWaiting(UIManager::Instance().PlayerProfile())) return false;
    UIManager::Instance().QueuePopup<UIPopupDailyBonus>();
    return true;
}

void UIPopupDailyBonus::BindTemplate(engine::UiBinder& bind) {
    m_transRootGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Get<engine::UiRect>("Panel/Title/Point");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_transRootReward = bind.Child("Panel/Rewards");
    m_btnReceive = bind.Get<engine::UiButton>("Panel/BtnReceive");
    m_textReceive = bind.Get<engine::UiText>("Panel/BtnReceive/Text");
}

void UIPopupDailyBonus::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    // A rollover while it is open lights the new day's button.
    Listen(Controller::DailyBonus::m_eventChangeDailyBonus, [this] { Fill(); });
    SetTexts();
    CreateCards();
    Fill();
    if (m_uiGem == nullptr && m_transRootGem != nullptr) m_uiGem = UIGem::Create(*m_transRootGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
}

void UIPopupDailyBonus::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupDailyBonus::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal83");
    RewardText::SetKey(m_textReceive, "Normal09");
    PlaceCards();
    StartSequence(PlaceTitlePoint());
}

// Once the title has its size: the decoration at its left edge, however long the language's title.
engine::Sequence UIPopupDailyBonus::PlaceTitlePoint() {
    co_await engine::NextFrame();
    if (m_rectTitlePoint == nullptr || m_textTitle == nullptr) co_return;
    const auto* box = m_textTitle->GetNode()->GetBehaviour<engine::UiRect>();
    const float boxWidth = box != nullptr ? box->sizeDelta.x : 0.0f;
    engine::Node* point = m_rectTitlePoint->GetNode();
    const engine::Vec3 at = point->LocalPosition();
    point->SetLocalPosition(
        {-0.5f * std::min(boxWidth, m_textTitle->PreferredWidth()) - kDailyBonusTitlePointGap, at.y, at.z});
}

void UIPopupDailyBonus::CreateCards() {
    if (!m_arrayDailyReward.empty() || m_transRootReward == nullptr) return;
    const int count = static_cast<int>(PlayerProfile().data.dailyBonus.dailyBonusRewardDatas.size());
    for (int i = 0; i < count; ++i) {
        UIDailyBonusReward* card = UIDailyBonusReward::Create(*m_transRootReward);
        if (card == nullptr) return;
        m_arrayDailyReward.push_back(card);
    }
    PlaceCards();
}

// The days run in reading order: from the left, or from the right in Arabic.
void UIPopupDailyBonus::PlaceCards() {
    const int count = static_cast<int>(m_arrayDailyReward.size());
    const float side = UiParts::IsRightToLeft() ? -1.0f : 1.0f;
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        const float x = isLast ? 0.0f : side * (static_cast<float>(i % kCardsPerRow) * kCardStepX - kCardStepX);
        const int row = i / kCardsPerRow;
        m_arrayDailyReward[static_cast<size_t>(i)]->GetNode()->SetLocalPosition(
            {x, static_cast<float>(row) * kCardStepY, 0});
    }
}

void UIPopupDailyBonus::Fill() {
    const int next = Bonus(PlayerProfile()) != nullptr ? Bonus(PlayerProfile())->nextReward : 0;
    const auto& slots = PlayerProfile().data.dailyBonus.dailyBonusRewardDatas;
    const std::size_t count = std::min(slots.size(), m_arrayDailyReward.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_arrayDailyReward[i]->SetData(slots[i], slots[i].index == next, i + 1 == slots.size());
    }
    // Nothing to take once today's bonus is paid: the button says so instead of doing nothing.
    SetReceivable(IsBonusWaiting(PlayerProfile()));
}

void UIPopupDailyBonus::SetReceivable(bool isReceivable) {
    if (m_btnReceive == nullptr) return;
    m_btnReceive->SetEnabled(isReceivable);
    if (auto* image = m_btnReceive->GetNode()->GetBehaviour<engine::UiImage>()) {
        image->SetColor(isReceivable ? engine::Color::White() : kSpentTint);
    }
}

void UIPopupDailyBonus::AddButtonEvent() {
    AddButton(m_btnReceive, [this] { OnClickReceive(); });
    AddButton(m_btnClose, [this] { OnClickClose(); });
}

void UIPopupDailyBonus::OnClickReceive() {
    // The rule pays only while the bonus waits, so a second tap opens nothing.
    if (!IsBonusWaiting(PlayerProfile())) return;
    PlayButtonSound();
    // Taking the reward closes this popup too.
    UIPopupRewardEffect::ClaimGems([this] { return Controller::DailyBonus::GetReward(PlayerProfile()); },
                                   kDailyBonusVideoMultiple, [this] { Close(); });
    SetReceivable(false);
}

void UIPopupDailyBonus::OnClickClose() {
    PlayButtonSound();
    Close();
}

void UIPopupDailyBonus::AndroidBackKey() {
    if (IsOpenComplete()) OnClickClose();
}
