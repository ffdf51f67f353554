#include "ui/ingame/end/UIPopupContinue.h"

#include <algorithm>

#include "data/Data.h"
#include "data/Profile.h"
#include "engine/app/Time.h"
#include "engine/sequence/SequenceRunner.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "ui/ingame/end/EndPopupParts.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

using namespace EndPopupParts;

namespace {

using Sfx = SoundManager::SOUND_EFFECT_TYPE;

using UiParts::Gems;
using UiParts::SetActive;

// Runs after the popup has gone, so it belongs to nobody; it acts only on the game that died.
engine::Sequence ContinueWithVideo(Data::LevelInPlay* play, float delaySec) {
    co_await engine::WaitScaledSeconds(delaySec);
    if (&Data::Play() != play || play->m_state != GAME_STATE::DIE) co_return;
    Controller::Ingame::Continue(true);
    Controller::Ingame::Report(GAME_FACT::CONTINUE_PAID);
}

// The paid continue is delivered once its game has left the retry, back to aiming or cleared by it.
engine::Sequence SettleWhenResumed(Profile& profile, Data::LevelInPlay* play) {
    while (&Data::Play() == play && play->m_state == GAME_STATE::RETRY) co_await engine::NextFrame();
    if (&Data::Play() == play) Controller::User::Delivered(profile);
}

}  // namespace

int UIPopupContinue::CurrentPrice() {
    const auto& prices = Data::LevelInPlay::arrayContinueGem;
    const int count = Data::Play().continueGemCount;
    return count >= 0 && count < static_cast<int>(prices.size()) ? prices[count] : 0;
}

void UIPopupContinue::SetRequest(const PopupRequest& request) { m_request = request; }

void UIPopupContinue::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_rectTimer = bind.Get<engine::UiRect>("Panel/Timer/Fill");
    m_btnGem = bind.Get<engine::UiButton>("Panel/BtnGem");
    m_textGemPrice = bind.Get<engine::UiText>("Panel/BtnGem/Price");
    m_btnAds = bind.Get<engine::UiButton>("Panel/BtnAds");
    m_textAds = bind.Get<engine::UiText>("Panel/BtnAds/Text");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
}

void UIPopupContinue::OnEnable() {
    PopupBaseAnimation::OnEnable();
    PlayEffect(Sfx::Death);
    m_opening = std::make_shared<int>(0);
    m_isAnswered = false;
    m_isAskingVideo = false;
    m_isWatchingVideo = false;
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    SetTexts();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    SetActive(m_btnGem, CurrentPrice() > 0);
    SetActive(m_btnAds, Data::Play().isEnableContinueAds);
    m_timer = StartSequence(Timer());
}

void UIPopupContinue::OnDisable() {
    StopSequence(m_timer);
    m_opening.reset();
    PopupBaseAnimation::OnDisable();
}

void UIPopupContinue::SetTexts() {
    TranslateTexts(*GetNode());
    SetText(m_textTitle, Text("Normal79"));
    SetText(m_textExplain, Text("Normal19"));
    SetText(m_textAds, Text("Normal20"));
    SetText(m_textGemPrice, UiParts::Count(CurrentPrice()));
}

// Game time: the shop over the offer stops the game's time, and with it the offer's. A video on
// screen holds it too (on a phone the game is in the background then), so the offer never runs
// out under a video that may still pay.
engine::Sequence UIPopupContinue::Timer() {
    m_elapsedSec = 0.0f;
    SetTimerWidth(kTimerFullWidth);
    for (;;) {
        co_await engine::NextFrame();
        if (!m_isWatchingVideo) m_elapsedSec += engine::Time::Get().deltaTime;
        SetTimerWidth(std::max(0.0f, kTimerFullWidth * (1.0f - m_elapsedSec / m_maxTimer)));
        if (m_elapsedSec >= m_maxTimer) break;
    }
    SetTimerWidth(kTimerFullWidth);
    Decline();
}

void UIPopupContinue::SetTimerWidth(float width) {
    if (m_rectTimer != nullptr) m_rectTimer->sizeDelta.x = width;
}

void UIPopupContinue::AddButtonEvent() {
    AddButton(m_btnGem, [this] { OnClickGem(); });
    AddButton(m_btnAds, [this] { OnClickAds(); });
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Decline();
    });
}

void UIPopupContinue::AndroidBackKey() {
    if (IsOpenComplete()) Decline();
}

// Paid in the same frame as the continue, with a receipt, so the save point keeps the gems spent,
// the continue counted and the receipt together: a kill before the game is back to aiming gives
// the gems back at the next start.
void UIPopupContinue::OnClickGem() {
    PlayButtonSound();
    const int price = CurrentPrice();
    if (m_isAnswered || m_isWatchingVideo || price <= 0) return;
    if (Gems(PlayerProfile()) < price) {
        IngamePopupRoutes::Open(PopupRequest{"Shop", 0});
        return;
    }
    m_isAnswered = true;
    Controller::User::PayUndelivered(PlayerProfile(), price);
    Controller::Ingame::Continue(false);
    StopSequence(m_timer);
    Close();
    Controller::Ingame::Report(GAME_FACT::CONTINUE_PAID);
    engine::SequenceRunner::Get().Start(SettleWhenResumed(PlayerProfile(), &Data::Play()), nullptr);
}

// The timer and the gem button hold only once a video is on screen: one that never opens (no
// fill, no answer) leaves the offer running as it was.
void UIPopupContinue::OnClickAds() {
    PlayButtonSound();
    if (m_isAnswered || m_isAskingVideo || m_isWatchingVideo || !Data::Play().isEnableContinueAds) return;
    m_isAskingVideo = true;
    const std::weak_ptr<int> opening = m_opening;
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL,
        [this, opening] {
            if (!opening.expired()) m_isWatchingVideo = true;
        },
        [this, opening] {
            if (opening.expired()) return;
            m_isAskingVideo = false;
            m_isWatchingVideo = false;
        },
        [this, opening] {
            if (!opening.expired()) OnVideoRewarded();
        });
}

void UIPopupContinue::OnVideoRewarded() {
    if (m_isAnswered) return;
    m_isAnswered = true;
    m_isAskingVideo = false;
    m_isWatchingVideo = false;
    StopSequence(m_timer);
    Close();
    engine::SequenceRunner::Get().Start(ContinueWithVideo(&Data::Play(), kVideoContinueDelaySec), nullptr);
}

void UIPopupContinue::Decline() {
    if (m_isAnswered) return;
    m_isAnswered = true;
    StopSequence(m_timer);
    Close();
    auto& meta = IngameMeta::Get();
    meta.openPopup(PopupRequest{"Result"});
    meta.analytics("level_fail", Data::Play().level);
    // The offer of a splash for a video survives the app being closed right here: the rule marks
    // it for this frame's save point.
    meta.setEnableAdsSplash(true);
}

void UIPopupContinue::OnCompleteCloseAnimation() {
    auto onClose = std::exchange(m_request.onClose, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (onClose) onClose();
}
