#include "ui/ingame/hud/UIIngameBottom.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "game/bot/AimHint.h"
#include "game/scene/GameManager.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "ui/ingame/hud/HintGuide.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/ingame/hud/UIIngameItem.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

using Sound = SoundManager::SOUND_EFFECT_TYPE;

void Play(Sound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayEffectSound(sound);
}

bool HasFreeItem(const Data::LevelInPlay& play) { return play.freeItemInfo.has_value(); }

bool IsAimState(GAME_STATE s) { return s == GAME_STATE::READY || s == GAME_STATE::FIRST; }

bool LevelOffersSplashVideo(Profile& profile, const Data::LevelInPlay& play) {
    const LevelData* level = profile.data.level.GetLevelData(play.level);
    return level != nullptr && level->saveData != nullptr && level->saveData->enableAdsSplash;
}

int UserGems(Profile& profile) {
    const SaveUserData* user = profile.data.user.userData.saveData;
    return user != nullptr ? user->gem : 0;
}

void SetGroupLive(engine::CanvasGroup* group, float alpha, bool live) {
    if (group == nullptr) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksTouches = live;
}

}  // namespace

UIIngameBottom::Panels UIIngameBottom::PanelsFor(GAME_STATE state, bool hasFreeItem, int level) {
    const int s = static_cast<int>(state);
    Panels p;
    p.splash = s >= static_cast<int>(GAME_STATE::SHOT) || (state == GAME_STATE::FIRST && hasFreeItem);
    p.first = state == GAME_STATE::FIRST && !hasFreeItem && level > 1;
    p.ready = state == GAME_STATE::READY || (state == GAME_STATE::FIRST && hasFreeItem);
    p.shot = state == GAME_STATE::SHOT;
    return p;
}

float UIIngameBottom::SplashIconFill(int energy) {
    const int max = ConstData::splashEnergyMaxCount;
    if (energy <= 0) return 0.0f;
    if (energy >= max) return 1.0f;
    return 0.27f + 0.48f * (static_cast<float>(energy) / static_cast<float>(max));
}

void UIIngameBottom::BindTemplate(engine::UiBinder& bind) {
    const char* panels[] = {"First", "Ready", "Shot"};
    const engine::UiTemplate* tmpl = engine::UiTemplateLibrary::Get().Find(kClassName);
    for (int i = 0; i < 3; ++i) {
        engine::Node* panel = bind.Child(panels[i]);
        m_canvasGroups[i] = bind.Get<engine::CanvasGroup>(panels[i]);
        if (panel == nullptr) continue;
        // Each panel runs the template's panel clip on its own animator.
        m_anims[i] = panel->AddBehaviour<engine::UiAnimator>();
        if (tmpl != nullptr) m_anims[i]->SetClips(tmpl->clips);
        m_anims[i]->SetEnabled(false);
    }
    m_btnAdsAddBall = bind.Get<engine::UiButton>("First/BtnAdsBall");
    m_textAdsBall = bind.Get<engine::UiText>("First/BtnAdsBall/Text");
    m_btnAdsAddBallClose = bind.Get<engine::UiButton>("First/BtnClose");
    for (int i = 0; i < 4; ++i) m_itemSlots[i] = bind.Child("Ready/Items/BtnItem" + std::to_string(i));
    m_btnRestoreStage = bind.Get<engine::UiButton>("Ready/BtnUndo");
    m_groupRestoreStage = bind.Get<engine::CanvasGroup>("Ready/BtnUndo");
    m_btnHint = bind.Get<engine::UiButton>("BtnHint");
    m_groupHint = bind.Get<engine::CanvasGroup>("BtnHint");
    m_textHintLabel = bind.Get<engine::UiText>("BtnHint/Label");
    m_textHintPrice = bind.Get<engine::UiText>("BtnHint/Price");
    m_btnRetrieve = bind.Get<engine::UiButton>("Shot/BtnRecall");
    m_transRetrieveGuide = bind.Child("Shot/GuideRoot");
    m_btnSplash = bind.Get<engine::UiButton>("BtnSplash");
    m_groupSplash = bind.Get<engine::CanvasGroup>("BtnSplash");
    m_imgSplashGauge = bind.Get<engine::UiImage>("BtnSplash/Gauge");
    m_imgSplashIcon = bind.Get<engine::UiImage>("BtnSplash/Icon");
    // Both fill from the bottom, like a tank of energy.
    for (engine::UiImage* image : {m_imgSplashGauge, m_imgSplashIcon}) {
        if (image != nullptr) image->fill = engine::UiImage::Fill::Vertical;
    }
    m_objSplashEnable = bind.Child("BtnSplash/Enable");
    m_splashEnableParticle = bind.Child("BtnSplash/Particle");
    m_objSplashAdsIcon = bind.Child("BtnSplash/Video");
    m_objGiftIcon = bind.Child("BtnSplash/Gift");
    m_transSpeedUp = bind.Child("SpeedUpRoot");
}

void UIIngameBottom::BuildItems() {
    for (int i = 0; i < 4; ++i) {
        if (m_arrayBtnItems[i] != nullptr || m_itemSlots[i] == nullptr) continue;
        m_arrayBtnItems[i] = ShellWidget::Create<UIIngameItem>(*m_itemSlots[i]);
    }
    const auto& items = ScreenProfile(*this).data.item.items;
    for (std::size_t i = 0; i < m_arrayBtnItems.size(); ++i) {
        UIIngameItem* button = m_arrayBtnItems[i];
        if (button == nullptr) continue;
        button->SetPlay(&InPlay());
        button->GetNode()->SetActive(i < items.size());
        if (i < items.size())
            button->SetData(&items[i], [this](const ItemData& itemData) { CallbackClickItem(itemData); });
    }
}

void UIIngameBottom::OnEnable() {
    BuildItems();
    m_stateToken = Controller::Ingame::m_eventChangeGameState.Subscribe([this] { ChangeGameState(); });
    m_tokens = {Controller::Ingame::m_eventChangeGiftCount.Subscribe([this] { ChangeGiftCount(); }),
                Controller::Ingame::m_eventChangeSplash.Subscribe([this] { ChangeSplash(); }),
                Controller::Level::m_eventChangeEnableSplashAds.Subscribe([this] { ChangeEnableSplashAds(); }),
                Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTranslate(); })};
    AddButtons();
    SetTranslate();
    ChangeGameState();
    ChangeGiftCount();
    ChangeSplash();
    ChangeEnableSplashAds();
}

void UIIngameBottom::OnDisable() {
    Controller::Ingame::m_eventChangeGameState.Unsubscribe(m_stateToken);
    Controller::Ingame::m_eventChangeGiftCount.Unsubscribe(m_tokens[0]);
    Controller::Ingame::m_eventChangeSplash.Unsubscribe(m_tokens[1]);
    Controller::Level::m_eventChangeEnableSplashAds.Unsubscribe(m_tokens[2]);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_tokens[3]);
    m_tokens.clear();
    for (auto [button, id] : m_clicks) button->RemoveClickHandler(id);
    m_clicks.clear();
    StopSequence(m_coroutineShiny);
}

void UIIngameBottom::AddButtons() {
    const std::pair<engine::UiButton*, void (UIIngameBottom::*)()> buttons[] = {
        {m_btnRetrieve, &UIIngameBottom::OnClickRetrieveBall},
        {m_btnRestoreStage, &UIIngameBottom::OnClickRestoreStage},
        {m_btnHint, &UIIngameBottom::OnClickHint},
        {m_btnAdsAddBall, &UIIngameBottom::OnClickAdsAddBall},
        {m_btnAdsAddBallClose, &UIIngameBottom::OnClickAddBallClose},
        {m_btnSplash, &UIIngameBottom::OnClickSplash},
    };
    for (const auto& [button, action] : buttons) {
        if (button == nullptr) continue;
        m_clicks.emplace_back(button, button->AddClickHandler([this, action = action] {
            (this->*action)();
            return true;
        }));
    }
}

void UIIngameBottom::SetTranslate() {
    TranslateTexts(*GetNode());
    HudText::Set(m_textAdsBall, UiParts::Counted("Normal01", kAdsBallCount));
    HudText::Set(m_textHintPrice, HudText::Thousands(kHintPrice));
    if (m_textHintLabel != nullptr) {
        // Long words (German, Russian) shrink to the button rather than spill over its neighbours.
        const auto* rect = m_textHintLabel->GetNode()->GetBehaviour<engine::UiRect>();
        m_textHintLabel->fontSize = kHintLabelFontSize;
        const float width = m_textHintLabel->PreferredWidth();
        const float room = rect != nullptr ? rect->sizeDelta.x : width;
        if (width > room && width > 0.0f) m_textHintLabel->fontSize = kHintLabelFontSize * room / width;
    }
}

void UIIngameBottom::ShowPanel(Panel panel, bool show) {
    const int i = static_cast<int>(panel);
    engine::UiAnimator* anim = m_anims[i];
    SetGroupLive(m_canvasGroups[i], 0.0f, show);
    if (anim == nullptr) return;
    anim->SetEnabled(show);
    // The clip brings the panel in from alpha 0; without it the panel simply appears.
    if (show && !anim->Play(kPanelClip) && m_canvasGroups[i] != nullptr) m_canvasGroups[i]->alpha = 1.0f;
}

bool UIIngameBottom::IsPanelShown(Panel panel) const {
    const engine::CanvasGroup* group = m_canvasGroups[static_cast<int>(panel)];
    return group != nullptr && group->interactable;
}

void UIIngameBottom::ShowSplash(bool show) { SetGroupLive(m_groupSplash, show ? 1.0f : 0.0f, show); }

bool UIIngameBottom::IsSplashShown() const { return m_groupSplash != nullptr && m_groupSplash->interactable; }

void UIIngameBottom::ChangeGameState() {
    const Data::LevelInPlay& play = InPlay();
    const Panels p = PanelsFor(play.m_state, HasFreeItem(play), play.level);
    ShowSplash(p.splash);
    ShowPanel(Panel::First, p.first);
    ShowPanel(Panel::Ready, p.ready);
    ShowPanel(Panel::Shot, p.shot);
    RefreshRestoreStage();
    // A hint was for the aim it was bought in; a new state (a shot, an undo) makes it stale.
    if (m_hintGuide != nullptr) m_hintGuide->Hide();
    RefreshHint();
    StopSequence(m_coroutineShiny);
    if (p.ready) m_coroutineShiny = StartSequence(ShinyItems());
}

engine::Sequence UIIngameBottom::ShinyItems() {
    co_await engine::WaitScaledSeconds(kShinyDelaySec);
    for (UIIngameItem* item : m_arrayBtnItems) {
        if (item != nullptr && item->GetNode()->ActiveSelf() && item->OwnedCount() > 0) item->PlayShiny();
    }
}

void UIIngameBottom::RefreshRestoreStage() {
    // Undo is offered only when there is a shot to undo, so a press never pays for nothing.
    const bool can = m_gameManager != nullptr && m_gameManager->CanRestoreStage();
    SetGroupLive(m_groupRestoreStage, can ? 1.0f : 0.4f, can);
}

void UIIngameBottom::SetHintGuide(HintGuide* hintGuide) {
    m_hintGuide = hintGuide;
    if (m_hintGuide != nullptr)
        m_hintGuide->SetOnHidden([this, alive = m_alive] {
            if (*alive) RefreshHint();
        });
}

void UIIngameBottom::RefreshHint() {
    // The hint sits apart from the ready row but is offered with it. Dimmed while its dots are
    // shown, so a second tap cannot pay for the same shot again.
    const bool ready = IsPanelShown(Panel::Ready);
    const bool can = ready && m_gameManager != nullptr && m_hintGuide != nullptr && !m_hintGuide->IsShown() &&
                     ComputeAimHint(*m_gameManager).isValid;
    SetGroupLive(m_groupHint, !ready ? 0.0f : (can ? 1.0f : 0.4f), can);
}

void UIIngameBottom::ChangeGiftCount() {
    if (m_objGiftIcon != nullptr) m_objGiftIcon->SetActive(InPlay().giftCount > 0);
}

void UIIngameBottom::ChangeSplash() {
    const int e = InPlay().splashEnergyCount;
    const int max = ConstData::splashEnergyMaxCount;
    if (m_imgSplashGauge != nullptr)
        m_imgSplashGauge->fillAmount = std::clamp(static_cast<float>(e) / static_cast<float>(max), 0.0f, 1.0f);
    if (m_imgSplashIcon != nullptr) m_imgSplashIcon->fillAmount = SplashIconFill(e);
    if (m_objSplashEnable != nullptr) m_objSplashEnable->SetActive(e >= max);
    if (m_splashEnableParticle != nullptr) m_splashEnableParticle->SetActive(e >= max);
}

void UIIngameBottom::ChangeEnableSplashAds() {
    if (m_objSplashAdsIcon != nullptr)
        m_objSplashAdsIcon->SetActive(LevelOffersSplashVideo(ScreenProfile(*this), InPlay()));
}

void UIIngameBottom::OnClickRetrieveBall() {
    // Only flying balls can be called back: a recall ends the shot and advances the board.
    if (InPlay().m_state != GAME_STATE::SHOT || m_gameManager == nullptr) return;
    Play(Sound::BallCollect);
    m_gameManager->RetrieveBall();
}

void UIIngameBottom::OnClickRestoreStage() {
    PlayButtonSound();
    if (m_gameManager == nullptr || !m_gameManager->CanRestoreStage()) return;
    if (UserGems(ScreenProfile(*this)) < kRestoreStagePrice) {
        IngamePopupRoutes::Open(PopupRequest{"Shop", 0});
        return;
    }
    Controller::User::AddGem(ScreenProfile(*this), -kRestoreStagePrice);
    m_gameManager->RestoreStage();
}

void UIIngameBottom::OnClickHint() {
    PlayButtonSound();
    if (m_gameManager == nullptr || m_hintGuide == nullptr || m_hintGuide->IsShown()) return;
    const AimHint hint = ComputeAimHint(*m_gameManager);
    if (!hint.isValid) return;
    if (UserGems(ScreenProfile(*this)) < kHintPrice) {
        IngamePopupRoutes::Open(PopupRequest{"Shop", 0});
        return;
    }
    Controller::User::AddGem(ScreenProfile(*this), -kHintPrice);
    m_hintGuide->Show(hint.path);
    RefreshHint();
}

void UIIngameBottom::OnClickAdsAddBall() {
    if (InPlay().enableAddBallWithAds) return;
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this, alive = m_alive] {
        if (*alive) CallbackCompleteAds();
    });
}

void UIIngameBottom::CallbackCompleteAds() {
    if (InPlay().enableAddBallWithAds) return;
    Play(Sound::AddBall50);
    // The shower ends in READY, right only before the first shot; later the balls wait for the
    // next one (the bonus holds for the rest of the game).
    if (InPlay().m_state == GAME_STATE::FIRST && m_gameManager != nullptr) {
        m_gameManager->ShowAdsAddBall();
    } else {
        Controller::Ingame::SetAddBallWithAds(InPlay(), true);
    }
    ShowPanel(Panel::First, false);
}

void UIIngameBottom::OnClickAddBallClose() {
    PlayButtonSound();
    ShowSplash(true);
    ShowPanel(Panel::First, false);
    ShowPanel(Panel::Ready, true);
    RefreshRestoreStage();
    RefreshHint();
}

void UIIngameBottom::OnClickSplash() {
    if (!IsAimState(InPlay().m_state)) return;
    if (LevelOffersSplashVideo(ScreenProfile(*this), InPlay())) {
        AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this, alive = m_alive] {
            if (!*alive) return;
            Play(Sound::SkillBall);
            UseSplash(true);
        });
        return;
    }
    if (InPlay().splashEnergyCount >= ConstData::splashEnergyMaxCount) {
        Play(Sound::SkillBall);
        IngamePopupRoutes::Close("FocusTutorial");
        UseSplash(false);
    }
}

// Through the game, so a recording holds it; a screen without one switches it on alone.
void UIIngameBottom::UseSplash(bool isAds) {
    if (m_gameManager != nullptr) {
        m_gameManager->UseSplash(isAds);
    } else {
        Controller::Ingame::SetSplash(InPlay(), true, isAds);
    }
}

void UIIngameBottom::CallbackClickItem(const ItemData& itemData) {
    if (m_gameManager == nullptr) return;
    m_gameManager->UseItem(static_cast<ITEM_TYPE>(itemData.type));
    // The golden aim's switch raises no event of its own, and an item that changed the board
    // leaves no shot to undo.
    for (UIIngameItem* item : m_arrayBtnItems) {
        if (item != nullptr) item->SetData();
    }
    RefreshRestoreStage();
    // An item may have moved the bricks the hint's path bounced on.
    if (m_hintGuide != nullptr) m_hintGuide->Hide();
}
