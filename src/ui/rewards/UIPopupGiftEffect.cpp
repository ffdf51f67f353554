#include "ui/rewards/UIPopupGiftEffect.h"

#include <string>

#include "audio/SoundManager.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "game/board/SpriteManager.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "ui/rewards/RewardText.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr const char* kBoxAppearClip = "BoxAppear";
constexpr const char* kFloatClip = "RewardFloat";
constexpr float kLidOffSec = 0.6666667f;
constexpr float kItemHeight = 102.0f;
constexpr float kGemSize = 128.0f;
constexpr float kGiftAdsIconGap = 8.0f;

struct Glow {
    int itemType;
    unsigned rgb;
};
constexpr unsigned kGemGlow = 0xfcb700;
constexpr Glow kItemGlows[] = {
    {ToInt(ITEM_TYPE::REDUCE_HP), 0xffe14d},
    {ToInt(ITEM_TYPE::ADD_BALL), 0x6dfd03},
    {ToInt(ITEM_TYPE::REMOVE_LASTLINE), 0xffe100},
};

engine::Color GlowOf(const TablePresentReward& reward) {
    if (reward.type == ToInt(REWARD_TYPE::GEM)) return engine::Color::Hex(kGemGlow);
    for (const Glow& glow : kItemGlows) {
        if (glow.itemType == reward.reward) return engine::Color::Hex(glow.rgb);
    }
    return engine::Color::White();
}

using UiParts::PlayEffect;

}  // namespace

void UIPopupGiftEffect::BindTemplate(engine::UiBinder& bind) {
    m_btnClose = bind.Get<engine::UiButton>("BtnClose");
    m_btnShowAds = bind.Get<engine::UiButton>("BtnAds");
    m_rectAdsIcon = bind.Get<engine::UiRect>("BtnAds/Icon");
    m_textGetReward = bind.Get<engine::UiText>("BtnAds/Text");
    m_imgLight = bind.Get<engine::UiImage>("Reward/Light");
    m_imgReward = bind.Get<engine::UiImage>("Reward/Icon");
    m_textRewardCount = bind.Get<engine::UiText>("Reward/Count");
    // Two clips at once: the box's opening and, after it, the reward's float.
    m_animAppear = bind.Root().GetBehaviour<engine::UiAnimator>();
    if (const engine::UiTemplate* tmpl = engine::UiTemplateLibrary::Get().Find(kClassName)) {
        m_animRewardMove = bind.Root().AddBehaviour<engine::UiAnimator>();
        m_animRewardMove->SetClips(tmpl->clips);
    }
}

void UIPopupGiftEffect::SetRequest(const PopupRequest& request) { m_onClosed = request.onClose; }

void UIPopupGiftEffect::OnEnable() {
    PlayEffect(SoundManager::SOUND_EFFECT_TYPE::BoxPopup);
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    m_isBoxOpen = false;
    m_isWatchingAds = false;
    m_presentReward = Table::Reward::GetRandomTablePresentReward();
    ShowReward();
    SetTexts();
    AddButton(m_btnClose, [this] { OnClickClose(); });
    AddButton(m_btnShowAds, [this] { OnClickShowAds(); });
    StartSequence(Opening());
}

void UIPopupGiftEffect::OnDisable() { PopupBase::OnDisable(); }

void UIPopupGiftEffect::ShowReward() {
    const bool isGem = m_presentReward != nullptr && m_presentReward->type == ToInt(REWARD_TYPE::GEM);
    const bool isItem = m_presentReward != nullptr && m_presentReward->type == ToInt(REWARD_TYPE::ITEM);
    if (m_imgReward != nullptr) {
        m_imgReward->GetNode()->SetActive(isGem || isItem);
        m_imgReward->sprite = isGem    ? SpriteManager::GetGemIcon(SpriteManager::kRewardGem)
                              : isItem ? SpriteManager::GetItem(static_cast<ITEM_TYPE>(m_presentReward->reward))
                                       : "";
        if (auto* rect = m_imgReward->GetNode()->GetBehaviour<engine::UiRect>()) {
            rect->sizeDelta = isGem ? engine::Vec2{kGemSize, kGemSize} : engine::Vec2{kItemHeight, kItemHeight};
        }
    }
    if (m_imgLight != nullptr && m_presentReward != nullptr) {
        engine::Color glow = GlowOf(*m_presentReward);
        glow.a = m_imgLight->color.a;
        m_imgLight->SetColor(glow);
    }
    if (m_textRewardCount != nullptr) {
        m_textRewardCount->SetText(m_presentReward != nullptr ? "x" + std::to_string(m_presentReward->count) : "");
    }
}

void UIPopupGiftEffect::SetPresent(const TablePresentReward& present) {
    m_presentReward = &present;
    ShowReward();
}

void UIPopupGiftEffect::SetTexts() {
    RewardText::SetKey(m_textGetReward, "Normal20");
    StartSequence(PlaceAdsIcon());
}

engine::Sequence UIPopupGiftEffect::PlaceAdsIcon() {
    co_await engine::NextFrame();
    PlaceIconBeforeAmount(m_rectAdsIcon, m_textGetReward, kGiftAdsIconGap);
}

bool UIPopupGiftEffect::IsAppearDone() const {
    return m_animAppear == nullptr || m_animAppear->NormalizedTime() >= 1.0f;
}

engine::Sequence UIPopupGiftEffect::Opening() {
    if (m_animRewardMove != nullptr) m_animRewardMove->Stop();
    if (m_animAppear != nullptr) m_animAppear->Play(kBoxAppearClip);
    co_await engine::WaitRealSeconds(kLidOffSec);
    PlayEffect(SoundManager::SOUND_EFFECT_TYPE::ChestOpen);
    // From the lid's opening on: a tap meant for the box before cannot throw the next gift away.
    m_isBoxOpen = true;
    co_await engine::WaitUntil<&UIPopupGiftEffect::IsAppearDone>(this);
    if (m_animRewardMove != nullptr) m_animRewardMove->Play(kFloatClip);
}

void UIPopupGiftEffect::OnClickClose() {
    if (!m_isBoxOpen || m_isWatchingAds) return;
    PlayButtonSound();
    GiftDone();
}

void UIPopupGiftEffect::AndroidBackKey() { OnClickClose(); }

void UIPopupGiftEffect::OnClickShowAds() {
    if (!m_isBoxOpen || m_isWatchingAds) return;
    m_isWatchingAds = true;
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, {}, [this] { m_isWatchingAds = false; }, [this] { OnRewardAds(); });
}

void UIPopupGiftEffect::OnRewardAds() {
    if (!IsActiveAndEnabled() || m_presentReward == nullptr) return;
    if (m_presentReward->type == ToInt(REWARD_TYPE::GEM)) {
        Controller::User::AddPrevGem(PlayerProfile(), m_presentReward->count);
    } else if (m_presentReward->type == ToInt(REWARD_TYPE::ITEM)) {
        Controller::Item::AddPreItem(PlayerProfile(), m_presentReward->reward, m_presentReward->count);
    }
    m_isWatchingAds = false;
    GiftDone();
}

// One gift less; the next box while the game has more, the request's close action after the last.
void UIPopupGiftEffect::GiftDone() {
    UIManager::Instance().ClosePopup(this);
    Controller::Ingame::AddGiftCount(Data::Play(), -1);
    if (Data::Play().giftCount > 0 && UIManager::Instance().OpenPopup<UIPopupGiftEffect>() != nullptr) return;
    if (Data::Play().giftCount < 0) Controller::Ingame::SetGiftCount(Data::Play(), 0);
    std::function<void()> onClosed = std::exchange(m_onClosed, {});
    if (onClosed) onClosed();
}
