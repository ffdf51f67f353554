/*
 * Runs a two-tab shop on top of a paused game. SetData is the single place that switches tabs:
 * opening, tab presses, a ball page short of gems and a repeated open request all go through it,
 * and m_type remembers the result. Closing may queue a gems-for-a-video offer, which depends on
 * the tab left open and on counters in the profile, and the pause is then handed on to that offer.
 * Gems are paid out only in a callback of the ad service, never on the press itself.
 */
#include "ui/lobby/UIPopupShop.h"

#include <memory>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "services/SDKSettings.h"
#include "ui/lobby/LobbyLayout.h"
#include "ui/lobby/LobbyStore.h"
#include "ui/lobby/UIShopTapItem.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {
// The values index arrays of three slots in which one is unused, so loops over tabs go through
// this list. A new tab has to be added here as well as bound.
constexpr SHOP_TYPE kTabs[] = {SHOP_TYPE::GEM, SHOP_TYPE::BALL};
constexpr int Index(SHOP_TYPE type) { return static_cast<int>(type); }
}  // namespace

void UIPopupShop::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_arrayTapButton[Index(SHOP_TYPE::GEM)].Bind(bind, "Panel/TabGem");
    m_arrayTapButton[Index(SHOP_TYPE::BALL)].Bind(bind, "Panel/TabBall");
    m_arrayShopItems[Index(SHOP_TYPE::GEM)] = bind.Child("Panel/PageGem");
    m_arrayShopItems[Index(SHOP_TYPE::BALL)] = bind.Child("Panel/PageBall");
    m_btnAdsGem = bind.Get<engine::UiButton>("Panel/PageGem/Video");
    m_textAdsGemCount = bind.Get<engine::UiText>("Panel/PageGem/Video/Count");
    m_rectAdsIcon = bind.Child("Panel/PageGem/Video/Free/VideoIcon");
    m_textAdsFree = bind.Get<engine::UiText>("Panel/PageGem/Video/Free/Text");
    m_btnGemPack = bind.Get<engine::UiButton>("Panel/PageGem/Pack");
    m_textPackGemCount = bind.Get<engine::UiText>("Panel/PageGem/Pack/Count");
    if (engine::Node* page = m_arrayShopItems[Index(SHOP_TYPE::BALL)]) {
        m_ballPage = page->AddBehaviour<UIShopTapItem>();
        m_ballPage->BindTemplate(bind, "Panel/PageBall");
        // A ball page that needs more gems turns the shop to the gem tab instead of opening
        // anything new.
        m_ballPage->m_actionNeedGems = [this] { SetData(SHOP_TYPE::GEM); };
    }
    for (engine::Node* page : m_arrayShopItems) {
        // Pages start hidden and SetData shows one. The loop covers the unused slot too, which
        // stays null, hence the check.
        if (page != nullptr) page->SetActive(false);
    }
}

void UIPopupShop::OnEnable() {
    PauseGame();
    Controller::Achievement::AddAchievement(PlayerProfile(), ToInt(ACHIEVEMENT_TYPE::VISIT_SHOP), 1);
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Controller::User::CheckNewDate(PlayerProfile());
    // The tabs get their type and press action before SetTexts asks them for their captions.
    for (SHOP_TYPE tab : kTabs) m_arrayTapButton[Index(tab)].SetData(tab, [this](SHOP_TYPE t) { OnClickTab(t); });
    SetTexts();
    // Opened by name (a gem counter's shop button) it shows the gems; SetData may pick another tab.
    SetData(SHOP_TYPE::GEM);
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) {
        m_uiGem->SetShopButton(true);
        m_uiGem->SetBackEvent([this] { OnClickBack(); });
    }
}

void UIPopupShop::OnDisable() {
    // Never over another screen (a continue waiting under the shop): the offer comes only when
    // the shop closes onto the bare scene.
    UIManager& ui = UIManager::Instance();
    // Read before the base class closes the popup. One open popup still counts as alone; two mean
    // another screen is waiting, and no offer is made.
    const bool alone = ui.m_listOpenPopup.size() <= 1;
    const bool offerVideoGems =
        alone && PlayerProfile().data.user.shopPopupAdsRewardCount > 0 && m_type == SHOP_TYPE::GEM &&
        PlayerProfile().data.user.shopOffersThisSession < SDKSettings::Get().shopOfferPerSession;
    // The offer that follows keeps the game paused until it closes.
    if (offerVideoGems) {
        ++PlayerProfile().data.user.shopOffersThisSession;
        // The pause is taken over before the base OnDisable runs, so the game does not start in
        // between. The shared pointer lets the callback be copied while the token inside is moved,
        // once, into the offer.
        auto pause = std::make_shared<engine::PauseToken>(TakePause());
        ui.QueuePopup<UIPopupRewardAdsGem>([pause](PopupBase* offer) {
            UiParts::PlayEffect(SoundManager::SOUND_EFFECT_TYPE::Popup_open);
            offer->KeepGamePaused(std::move(*pause));
        });
    }
    PopupBaseAnimation::OnDisable();
    // Reset only after the offer test above, which needs to know the tab the shop was left on.
    m_type = SHOP_TYPE::NONE;
    for (SHOP_TYPE tab : kTabs) m_arrayTapButton[Index(tab)].SetEnable(false);
    for (engine::Node* page : m_arrayShopItems) {
        if (page != nullptr) page->SetActive(false);
    }
}

void UIPopupShop::SetData(SHOP_TYPE type) {
    m_type = type;
    for (SHOP_TYPE tab : kTabs) {
        m_arrayTapButton[Index(tab)].SetEnable(tab == type);
        if (engine::Node* page = m_arrayShopItems[Index(tab)]) page->SetActive(tab == type);
    }
}

void UIPopupShop::SetTexts() {
    TranslateTexts(*GetNode());
    for (SHOP_TYPE tab : kTabs) m_arrayTapButton[Index(tab)].SetCaption();
    UiParts::SetText(m_textAdsGemCount, UiParts::Count(MetaConst::adsGemCount));
    // Placed after the translation, since the icon stands against the text and the text's width
    // changes with the language.
    LobbyLayout::PlaceIconBeforeText(m_rectAdsIcon, m_textAdsFree, 8.0f);
    // The pack's gems as its table sells them; no pack on sale, no card.
    const std::vector<GemPack> packs = LobbyStore::LoadPacks();
    if (m_btnGemPack != nullptr) m_btnGemPack->GetNode()->SetActive(!packs.empty());
    if (!packs.empty()) UiParts::SetText(m_textPackGemCount, UiParts::Count(packs.front().gem));
}

void UIPopupShop::AddButtonEvent() {
    AddButton(m_btnAdsGem, [this] { OnClickAdsGem(); });
    AddButton(m_btnGemPack, [] {
        PlayButtonSound();
        // The packs are loaded again at the press, and the first is bought, the same one whose
        // gems the card shows. An empty list makes the press do nothing more than sound.
        const std::vector<GemPack> packs = LobbyStore::LoadPacks();
        if (!packs.empty()) LobbyStore::Buy(packs.front());
    });
}

void UIPopupShop::OnClickTab(SHOP_TYPE type) {
    PlayButtonSound();
    // A press on the open tab still clicks but does not set the page again.
    if (type != m_type) SetData(type);
}

void UIPopupShop::OnClickBack() {
    if (PlayerProfile().data.user.shopPopupAdsRewardCount == 0 && m_type != SHOP_TYPE::GEM) PlayButtonSound();
    Close();
}

void UIPopupShop::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void UIPopupShop::OnClickAdsGem() {
    PlayButtonSound();
    if (PlayerProfile().data.user.shopAdsRewardCount <= 0) return;
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this] {
        // The count is tested again because the ad takes time and the last reward may have gone
        // meanwhile. The amount given to AddPrevGem and to the effect is the constant shown on the
        // card, so all of them change together.
        if (PlayerProfile().data.user.shopAdsRewardCount <= 0) return;
        Controller::Shop::ShowAdsReward(PlayerProfile());
        Controller::User::AddPrevGem(PlayerProfile(), MetaConst::adsGemCount);
        IngamePopupRoutes::Open(PopupRequest{kRewardEffectRequest, MetaConst::adsGemCount});
    });
}
