#include "ui/rewards/UIPopupRewardEffect.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "engine/core/Log.h"
#include "game/board/SpriteManager.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "text/TranslateManager.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr int kBaseBalls = 50;
constexpr float kRewardAdsIconGap = 3.0f;
constexpr float kItemScale = 1.2f;
constexpr float kGemScale = 1.0f;
constexpr float kBallScale = 1.0f;
// The clear bonus's videos: an item doubles, gems grow five times, balls have none.
constexpr int kClearItemMultiple = 2;
constexpr int kClearGemMultiple = 5;

using UiParts::PlayEffect;

}  // namespace

void UIPopupRewardEffect::BindTemplate(engine::UiBinder& bind) {
    m_transUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_textExplain01 = bind.Get<engine::UiText>("Panel/Explain01");
    m_textExplain02 = bind.Get<engine::UiText>("Panel/Explain02");
    m_imgGem = bind.Get<engine::UiImage>("Panel/Icon");
    m_textCount = bind.Get<engine::UiText>("Panel/Count");
    m_btnReceive = bind.Get<engine::UiButton>("Panel/BtnReceive");
    m_textReceive = bind.Get<engine::UiText>("Panel/BtnReceive/Text");
    m_btnAds = bind.Get<engine::UiButton>("Panel/BtnAds");
    m_rectAdsIcon = bind.Get<engine::UiRect>("Panel/BtnAds/Icon");
    m_textAds = bind.Get<engine::UiText>("Panel/BtnAds/Text");
}

void UIPopupRewardEffect::OnEnable() {
    PopupBaseAnimation::OnEnable();
    PlayEffect(SoundManager::SOUND_EFFECT_TYPE::RewardPopup);
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    if (m_uiGem == nullptr && m_transUIGem != nullptr) m_uiGem = UIGem::Create(*m_transUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(false);
}

void UIPopupRewardEffect::OnDisable() {
    PopupBaseAnimation::OnDisable();
    // A video's extra gems that had no flight yet still land.
    if (std::exchange(m_extraWaiting, false)) Controller::User::CheckPrevGem(PlayerProfile());
}

void UIPopupRewardEffect::SetData(int type, int count, int multiple, Action actionOK) {
    Show(ToInt(REWARD_TYPE::ITEM), type, count, multiple, std::move(actionOK));
}

void UIPopupRewardEffect::SetData(int count, int multiple, Action actionOK) {
    Show(ToInt(REWARD_TYPE::GEM), 0, count, multiple, std::move(actionOK));
}

void UIPopupRewardEffect::SetData(int ballCount, Action actionOK) {
    Show(ToInt(REWARD_TYPE::BALL), 0, ballCount, 1, std::move(actionOK));
}

void UIPopupRewardEffect::Show(int type, int index, int count, int multiple, Action actionOK) {
    m_actionReceive = std::move(actionOK);
    m_type = type;
    m_rewardIndex = index;
    m_rewardCount = count;
    m_shownCount = count;
    m_multiple = type == ToInt(REWARD_TYPE::BALL) ? 1 : multiple;
    m_isWatchingAds = false;
    if (m_btnAds != nullptr) m_btnAds->GetNode()->SetActive(m_multiple > 1);
    if (m_imgGem != nullptr) {
        float scale = kGemScale;
        if (type == ToInt(REWARD_TYPE::ITEM)) {
            m_imgGem->sprite = SpriteManager::GetItem(static_cast<ITEM_TYPE>(index));
            scale = kItemScale;
        } else if (type == ToInt(REWARD_TYPE::GEM)) {
            m_imgGem->sprite = SpriteManager::GetGemIcon(SpriteManager::kRewardGem);
        } else {
            m_imgGem->sprite = SpriteManager::GetBallIcon(0);
            scale = kBallScale;
        }
        m_imgGem->GetNode()->SetLocalScale({scale, scale, 1});
    }
    if (m_textExplain01 != nullptr) m_textExplain01->GetNode()->SetActive(type != ToInt(REWARD_TYPE::GEM));
    if (m_textExplain02 != nullptr) m_textExplain02->GetNode()->SetActive(type == ToInt(REWARD_TYPE::BALL));
    SetTexts();
    // Filled again while already open, it has no opening left to wait for.
    if (IsOpenComplete() && type == ToInt(REWARD_TYPE::GEM) && count > 0) UIPopupGemEffect::PayPendingGems(count, {});
}

void UIPopupRewardEffect::SetTexts() {
    RewardText::SetKey(m_textTitle, "Normal25");
    RewardText::SetKey(m_textReceive, "Normal09");
    if (m_textCount != nullptr) m_textCount->SetText("x" + UiParts::Count(m_shownCount));
    if (m_textAds != nullptr) {
        m_textAds->SetText(RewardText::Format(
            "{0} x{1}", {TranslateManager::Instance().GetTranslateText("Normal81"), std::to_string(m_multiple)}));
        ApplyLanguageFont(*m_textAds);
    }
    if (m_type == ToInt(REWARD_TYPE::ITEM)) {
        RewardText::SetKey(m_textExplain01, "Normal77");
    } else if (m_type == ToInt(REWARD_TYPE::BALL)) {
        RewardText::SetKey(m_textExplain01, "Normal159", {std::to_string(m_rewardCount)});
        const SaveUserData* user = PlayerProfile().data.user.userData.saveData;
        const int balls = kBaseBalls + (user != nullptr ? user->additiveBall : 0);
        const std::string shown = RewardText::Format("<color=#0dfe18>{0}</color>", {UiParts::Count(balls)});
        UiParts::SetText(m_textExplain02,
                         RewardText::Format(TranslateManager::Instance().GetPluralText("Normal157", balls), {shown}));
    }
    StartSequence(PlaceAdsIcon());
}

engine::Sequence UIPopupRewardEffect::PlaceAdsIcon() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectAdsIcon, m_textAds, kRewardAdsIconGap);
}

void UIPopupRewardEffect::OnCompleteOpenAnimation() {
    PopupBaseAnimation::OnCompleteOpenAnimation();
    if (m_type == ToInt(REWARD_TYPE::GEM) && m_rewardCount > 0) UIPopupGemEffect::PayPendingGems(m_rewardCount, {});
}

void UIPopupRewardEffect::AddButtonEvent() {
    AddButton(m_btnReceive, [this] {
        PlayButtonSound();
        Receive();
    });
    AddButton(m_btnAds, [this] { OnClickAds(); });
}

void UIPopupRewardEffect::AndroidBackKey() {
    if (IsOpenComplete()) Receive();
}

void UIPopupRewardEffect::Receive() {
    // Once per opening: the close that follows turns the buttons off.
    Action action = std::exchange(m_actionReceive, {});
    if (action) action();
    Close();
}

void UIPopupRewardEffect::OnClickAds() {
    // One video per popup, and a second press while one plays starts nothing.
    if (m_multiple <= 1 || m_isWatchingAds) return;
    m_isWatchingAds = true;
    m_isCloseRewardAds = false;
    PlayButtonSound();
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, {},
        [this] {
            m_isCloseRewardAds = true;
            if (!m_extraWaiting) m_isWatchingAds = false;  // closed early: the offer stays
        },
        [this] { OnRewardAds(); });
}

// Granted at once (the save point writes it this frame), so nothing is lost if the popup goes
// before the player is back.
void UIPopupRewardEffect::OnRewardAds() {
    if (!m_isWatchingAds || m_multiple <= 1 || m_extraWaiting) return;
    const int extra = m_rewardCount * (m_multiple - 1);
    Receipt receipt;
    if (m_type == ToInt(REWARD_TYPE::GEM)) {
        receipt = Controller::User::AddPrevGem(PlayerProfile(), extra);
    } else if (m_type == ToInt(REWARD_TYPE::ITEM)) {
        receipt = Controller::Item::AddItem(PlayerProfile(), m_rewardIndex, extra);
    }
    m_multiple = 1;
    if (!IsActiveAndEnabled()) {
        m_isWatchingAds = false;
        Controller::User::CheckPrevGem(PlayerProfile());
        return;
    }
    m_extraWaiting = true;
    StartSequence(ShowExtraAfterVideo(receipt.pendingGems + receipt.items));
}

engine::Sequence UIPopupRewardEffect::ShowExtraAfterVideo(int extra) {
    co_await engine::WaitUntil<&UIPopupRewardEffect::IsAdsClosed>(this);
    PlayEffect(SoundManager::SOUND_EFFECT_TYPE::RewardPopup);
    m_extraWaiting = false;
    m_shownCount = m_rewardCount + extra;
    if (m_btnAds != nullptr) m_btnAds->GetNode()->SetActive(false);
    SetTexts();
    if (m_type == ToInt(REWARD_TYPE::GEM)) UIPopupGemEffect::PayPendingGems(extra, {});
}

void UIPopupRewardEffect::OnCompleteCloseAnimation() {
    Action onClosed = std::exchange(m_onClosed, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (onClosed) onClosed();
}

void UIPopupRewardEffect::SetRequest(const PopupRequest& request) {
    m_onClosed = request.onClose;
    if (request.name != "ClearBonus") {
        const int multiple = request.arg / kMultipleUnit;
        SetData(request.arg % kMultipleUnit, std::max(1, multiple), {});
        return;
    }
    const Receipt receipt = Controller::Reward::GetClearReward(PlayerProfile());
    if (receipt.IsEmpty()) {
        BF_LOG("no clear bonus is due");
        Action onClosed = std::exchange(m_onClosed, {});
        UIManager::Instance().ClosePopup(this);
        if (onClosed) onClosed();
        return;
    }
    if (receipt.items > 0) {
        SetData(receipt.itemType, receipt.items, kClearItemMultiple, {});
    } else if (receipt.pendingGems > 0) {
        SetData(receipt.pendingGems, kClearGemMultiple, {});
    } else {
        SetData(receipt.balls, {});
    }
}

bool UIPopupRewardEffect::OpenClearBonus(Action onClose) {
    if (!Controller::Reward::CanGetClearReward(UIManager::Instance().PlayerProfile())) return false;
    auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>();
    if (popup == nullptr) return false;
    PopupRequest request{"ClearBonus"};
    request.onClose = std::move(onClose);
    popup->SetRequest(request);
    return true;
}

UIPopupRewardEffect* UIPopupRewardEffect::OpenGems(int count, int multiple, Action actionOK) {
    auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>();
    if (popup == nullptr) {
        // Without the popup the gems still land, and the caller still moves on.
        UIPopupGemEffect::PayPendingGems(count, std::move(actionOK));
        return nullptr;
    }
    popup->SetData(count, multiple, std::move(actionOK));
    return popup;
}

int UIPopupRewardEffect::ClaimGems(const std::function<Receipt()>& rule, int multiple, Action actionOK) {
    const int paid = rule().pendingGems;
    if (paid <= 0) return 0;
    OpenGems(paid, multiple, std::move(actionOK));
    return paid;
}
