#include "ui/rewards/UIPopupDailyFree.h"

#include <algorithm>
#include <string>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "text/TranslateManager.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr int kClaims = MetaConst::dailyFreeClaims;
constexpr float kDailyFreeAdsIconGap = 10.0f;
constexpr float kDailyFreeTitlePointGap = 12.0f;

}  // namespace

int UIPopupDailyFree::ClaimsToday() {
    const SaveDailyFree* save = UIManager::Instance().PlayerProfile().data.dailyFree.dailyFreeData.saveData;
    return save != nullptr ? save->rewardCount : 0;
}

void UIPopupDailyFree::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Get<engine::UiRect>("Panel/Title/Point");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_rectGauge = bind.Get<engine::UiRect>("Panel/Gauge/Fill");
    m_arrayRewardText.clear();
    for (int i = 0; i < kClaims; ++i) {
        m_arrayRewardText.push_back(bind.Get<engine::UiText>("Panel/Gauge/Reward" + std::to_string(i) + "/Count"));
    }
    m_btnShowAds = bind.Get<engine::UiButton>("Panel/BtnAds");
    m_rectAdsIcon = bind.Get<engine::UiRect>("Panel/BtnAds/Icon");
    m_textAds = bind.Get<engine::UiText>("Panel/BtnAds/Text");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_firstRewardGauge = values->Get("firstRewardGauge", m_firstRewardGauge);
        m_secondRewardGauge = values->Get("secondRewardGauge", m_secondRewardGauge);
        m_lastRewardGauge = values->Get("lastRewardGauge", m_lastRewardGauge);
    }
}

void UIPopupDailyFree::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Listen(Controller::DailyFree::m_eventChangeDailyFree, [this] { Fill(); });
    // A new day resets the claims before they are shown.
    Controller::User::CheckNewDate(PlayerProfile());
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    m_isWatchingAds = false;
    Fill();
}

void UIPopupDailyFree::OnDisable() {
    PopupBaseAnimation::OnDisable();
    m_isWatchingAds = false;
    Action action = std::exchange(m_actionClose, {});
    if (action) action();
}

void UIPopupDailyFree::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal160");
    RewardText::SetKey(m_textExplain, "Normal27", {UiParts::Count(Controller::DailyFree::MostGemsADay())});
    if (m_textAds != nullptr) {
        m_textAds->SetText(RewardText::Format(TranslateManager::Instance().GetTranslateText("Format_Counter"),
                                              {TranslateManager::Instance().GetTranslateText("Normal73"),
                                               std::to_string(ClaimsToday()), std::to_string(kClaims)}));
        ApplyLanguageFont(*m_textAds);
    }
    StartSequence(PlaceIcons());
}

// Once the texts have their sizes: the video mark before its label, the title's mark at its left.
engine::Sequence UIPopupDailyFree::PlaceIcons() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectAdsIcon, m_textAds, kDailyFreeAdsIconGap);
    if (m_rectTitlePoint == nullptr || m_textTitle == nullptr) co_return;
    const auto* box = m_textTitle->GetNode()->GetBehaviour<engine::UiRect>();
    const float boxWidth = box != nullptr ? box->sizeDelta.x : 0.0f;
    engine::Node* point = m_rectTitlePoint->GetNode();
    const engine::Vec3 at = point->LocalPosition();
    point->SetLocalPosition(
        {-0.5f * std::min(boxWidth, m_textTitle->PreferredWidth()) - kDailyFreeTitlePointGap, at.y, at.z});
}

void UIPopupDailyFree::Fill() {
    for (int i = 0; i < static_cast<int>(m_arrayRewardText.size()); ++i) {
        const DailyFreeRewardData* reward = PlayerProfile().data.dailyFree.GetDailyFreeRewardData(i);
        if (m_arrayRewardText[i] != nullptr)
            m_arrayRewardText[i]->SetText(UiParts::Count(reward ? reward->rewardCount : 0));
    }
    const int claims = ClaimsToday();
    const float widths[] = {0.0f, m_firstRewardGauge, m_secondRewardGauge, m_lastRewardGauge};
    if (m_rectGauge != nullptr) m_rectGauge->sizeDelta.x = widths[std::clamp(claims, 0, kClaims)];
    if (m_btnShowAds != nullptr) {
        if (auto* image = m_btnShowAds->GetNode()->GetBehaviour<engine::UiImage>()) {
            image->SetColor(claims < kClaims ? engine::Color::White() : engine::Color{0.55f, 0.58f, 0.64f, 1.0f});
        }
    }
    SetTexts();
}

void UIPopupDailyFree::AddButtonEvent() {
    AddButton(m_btnShowAds, [this] { OnClickShowAds(); });
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
}

void UIPopupDailyFree::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void UIPopupDailyFree::OnClickShowAds() {
    if (ClaimsToday() >= kClaims || m_isWatchingAds) return;
    m_isWatchingAds = true;
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, {}, [this] { m_isWatchingAds = false; }, [this] { OnRewardAds(); });
}

void UIPopupDailyFree::OnRewardAds() {
    // Paid even if the popup went meanwhile: the video was watched. The rule refuses a fourth.
    m_isWatchingAds = false;
    if (ClaimsToday() >= kClaims) return;
    PlayButtonSound();
    UIPopupRewardEffect::ClaimGems([this] { return Controller::DailyFree::GetReward(PlayerProfile()); }, 1);
    Fill();
}
