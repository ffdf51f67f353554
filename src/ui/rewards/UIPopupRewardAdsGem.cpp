#include "ui/rewards/UIPopupRewardAdsGem.h"

#include <string>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UiParts.h"

namespace {
constexpr int kGems = MetaConst::adsGemCount;
constexpr float kAdsGemIconGap = 3.0f;
}  // namespace

void UIPopupRewardAdsGem::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_textGemCount = bind.Get<engine::UiText>("Panel/Count");
    m_btnShowAds = bind.Get<engine::UiButton>("Panel/BtnAds");
    m_rectAdsIcon = bind.Get<engine::UiRect>("Panel/BtnAds/Icon");
    m_textShowAds = bind.Get<engine::UiText>("Panel/BtnAds/Text");
}

void UIPopupRewardAdsGem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    m_isWatchingAds = false;
    m_isPaid = false;
    SetTexts();
}

void UIPopupRewardAdsGem::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupRewardAdsGem::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal105");
    RewardText::SetKey(m_textShowAds, "Normal20");
    if (m_textGemCount != nullptr) m_textGemCount->SetText("x" + UiParts::Count(kGems));
    StartSequence(PlaceAdsIcon());
}

engine::Sequence UIPopupRewardAdsGem::PlaceAdsIcon() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectAdsIcon, m_textShowAds, kAdsGemIconGap);
}

void UIPopupRewardAdsGem::AddButtonEvent() {
    AddButton(m_btnShowAds, [this] { OnClickShowAds(); });
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
}

void UIPopupRewardAdsGem::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void UIPopupRewardAdsGem::OnClickShowAds() {
    // One video per offer: a second press while it plays, or after it paid, starts nothing.
    if (m_isWatchingAds || m_isPaid || PlayerProfile().data.user.shopPopupAdsRewardCount <= 0) return;
    m_isWatchingAds = true;
    PlayButtonSound();
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, {}, [this] { m_isWatchingAds = false; }, [this] { OnRewardAds(); });
}

void UIPopupRewardAdsGem::OnRewardAds() {
    if (m_isPaid) return;
    m_isPaid = true;
    m_isWatchingAds = false;
    Controller::Shop::ShowPopupAdsReward(PlayerProfile());
    UIPopupRewardEffect::ClaimGems([this] { return Controller::User::AddPrevGem(PlayerProfile(), kGems); }, 1,
                                   [this] { Close(); });
}

void UIPopupRewardAdsGem::OnCompleteCloseAnimation() {
    std::function<void()> onClosed = std::exchange(m_onClosed, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (onClosed) onClosed();
}
