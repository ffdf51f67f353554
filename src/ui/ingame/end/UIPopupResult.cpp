#include "ui/ingame/end/UIPopupResult.h"

#include <algorithm>
#include <string>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "rules/Controller.h"
#include "ui/ingame/end/EndPopupParts.h"
#include "ui/ingame/end/UIResultStar.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/ShellWidget.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"
#include "util/Tween.h"

using namespace EndPopupParts;

namespace {

using Sfx = SoundManager::SOUND_EFFECT_TYPE;
constexpr int kClears = MetaConst::clearsPerBonus;

const LevelData* PlayedLevel(Profile& profile) { return profile.data.level.GetLevelData(Data::Play().level); }
int SavedStars(const LevelData* level) {
    return level != nullptr && level->saveData != nullptr ? std::clamp(level->saveData->star, 0, 3) : 0;
}
int PrevStars(const LevelData* level) { return level != nullptr ? std::clamp(level->prevStarCount, 0, 3) : 0; }

void SetGroup(engine::CanvasGroup* group, float alpha, bool interactable) {
    if (group == nullptr) return;
    group->alpha = alpha;
    group->interactable = interactable;
}

using UiParts::SetActive;

}  // namespace

void UIPopupResult::SetRequest(const PopupRequest& request) { m_request = request; }

void UIPopupResult::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_transPad = bind.Child("Panel");
    m_textLevel = bind.Get<engine::UiText>("Panel/Top/Level");
    m_objHeadlineClear = bind.Child("Panel/HeadlineClear");
    m_objHeadlineFail = bind.Child("Panel/HeadlineFail");
    m_textScore = bind.Get<engine::UiText>("Panel/Figures/Score/Value");
    m_textBestScore = bind.Get<engine::UiText>("Panel/Figures/Best/Value");
    m_objBest = bind.Child("Panel/Figures/Best");
    m_objBestLabel = bind.Child("Panel/Figures/Best/Label");
    m_objNewBest = bind.Child("Panel/Figures/Best/NewBest");
    m_objGems = bind.Child("Panel/Figures/Gems");
    m_textGems = bind.Get<engine::UiText>("Panel/Figures/Gems/Value");
    m_objStarGroup = bind.Child("Panel/Stars");
    for (int i = 0; i < kStarCount; ++i) {
        engine::Node* slot = bind.Child("Panel/Stars/Star" + std::to_string(i));
        if (slot == nullptr) continue;
        UIResultStar* star = ShellWidget::Create<UIResultStar>(*slot);
        if (star == nullptr) continue;
        star->m_index = i;
        star->m_actionAppearComplete = [this](int index) { OnStarAppeared(index); };
        m_arrayStar[i] = star;
    }
    m_textFail = bind.Get<engine::UiText>("Panel/Fail");
    m_groupButton1 = bind.Get<engine::CanvasGroup>("Panel/Buttons1");
    m_groupButton2 = bind.Get<engine::CanvasGroup>("Panel/Buttons2");
    m_btnFailRetry = bind.Get<engine::UiButton>("Panel/Buttons1/Row/FailRetry");
    m_btnRetry = bind.Get<engine::UiButton>("Panel/Buttons1/Row/Retry");
    m_btnNext = bind.Get<engine::UiButton>("Panel/Buttons1/Row/Next");
    m_btnLobby = bind.Get<engine::UiButton>("Panel/Buttons2/Lobby");
    m_btnWatch = bind.Get<engine::UiButton>("Panel/Buttons1/Watch");
    m_btnGetGem = bind.Get<engine::UiButton>("Panel/Buttons2/GetGem");
    m_objGetGemAlert = bind.Child("Panel/Buttons2/GetGem/Alert");
    m_btnLevelBonus = bind.Get<engine::UiButton>("Panel/Bonus/Button");
    m_groupLevelBonus = bind.Get<engine::CanvasGroup>("Panel/Bonus/Button");
    m_rectLevelClearGauge = bind.Get<engine::UiRect>("Panel/Bonus/Gauge/Fill");
    m_textLevelClearCount = bind.Get<engine::UiText>("Panel/Bonus/Count");
    m_textLevelClearTotal = bind.Get<engine::UiText>("Panel/Bonus/Gauge/Total");
    m_objLevelClearAlert = bind.Child("Panel/Bonus/Button/Alert");
}

bool UIPopupResult::IsClear() { return Data::Play().m_state == GAME_STATE::CLEAR; }

void UIPopupResult::OnEnable() {
    PopupBaseAnimation::OnEnable();
    m_closeType = CLOSE_TYPE::LOBBY;
    m_isFinished = false;
    m_subs = {engine::Subscription(Controller::Reward::m_eventChangeRewardClearCount, [this] { RefreshGauge(); }),
              engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); }),
              engine::Subscription(Controller::Achievement::m_eventChangeAchievement, [this] { RefreshGetGemAlert(); }),
              engine::Subscription(Controller::PlayTime::m_eventChangePlayTime, [this] { RefreshGetGemAlert(); })};
    PlayEffect(IsClear() ? Sfx::Complete : Sfx::Failed);
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    SetUp();
    SetTexts();
    RefreshGetGemAlert();
}

void UIPopupResult::OnDisable() {
    for (auto& sub : m_subs) sub.Reset();
    PopupBaseAnimation::OnDisable();
}

void UIPopupResult::SetUp() {
    const bool clear = IsClear();
    SetActive(m_objStarGroup, clear);
    SetActive(m_objHeadlineClear, clear);
    SetActive(m_objHeadlineFail, !clear);
    SetActive(m_textFail != nullptr ? m_textFail->GetNode() : nullptr, !clear);
    SetActive(m_btnFailRetry != nullptr ? m_btnFailRetry->GetNode() : nullptr, !clear);
    SetActive(m_btnRetry != nullptr ? m_btnRetry->GetNode() : nullptr, clear);
    SetActive(m_btnNext != nullptr ? m_btnNext->GetNode() : nullptr, clear);
    SetActive(m_btnWatch != nullptr ? m_btnWatch->GetNode() : nullptr, IngameMeta::Get().canWatchLastShot());
    SetGroup(m_groupButton1, 1.0f, false);
    SetGroup(m_groupButton2, 0.0f, false);

    const LevelData* level = PlayedLevel(PlayerProfile());
    SetUpFigures(clear, level);
    const int prev = PrevStars(level);
    m_newStars = clear ? std::max(0, SavedStars(level) - prev) : 0;
    m_appearedStars = 0;
    for (int i = 0; i < kStarCount; ++i) {
        if (m_arrayStar[i] == nullptr) continue;
        m_arrayStar[i]->SetState(UIResultStar::STAR_STATE::DISABLE);
        if (i < prev) m_arrayStar[i]->SetState(UIResultStar::STAR_STATE::WAIT_EFFECT);
    }

    // A first clear shows the count before it, and its effect adds this clear.
    const int a = Controller::Reward::ClearRewardProgress(PlayerProfile());
    if (clear && Data::Play().isFirstClearMap && a <= kClears) {
        SetGauge(static_cast<float>(a - 1) / kClears, a - 1, a - 1, false);
    } else {
        RefreshGauge();
    }
}

void UIPopupResult::SetUpFigures(bool clear, const LevelData* level) {
    // A clear has already kept its score as the best; the one before it is what it is measured against.
    m_bestBefore = level == nullptr || level->saveData == nullptr ? 0
                   : clear                                        ? level->prevBestScore
                                                                  : level->saveData->bestScore;
    SetActive(m_objBest, clear || m_bestBefore > 0);
    SetActive(m_objNewBest, false);
    SetActive(m_objBestLabel, true);
    SetShownScore(0);
    const int earned = Data::Play().earnedGem;
    SetActive(m_objGems, earned > 0);
    SetText(m_textGems, "+" + UiParts::Count(earned));
}

void UIPopupResult::RefreshGauge() {
    const int a = Controller::Reward::ClearRewardProgress(PlayerProfile());
    SetGauge(std::min(static_cast<float>(a) / kClears, 1.0f), std::min(a, kClears), a, a >= kClears);
}

// Lit and live only while the bonus it opens can pay: a bright button that does nothing reads as broken.
void UIPopupResult::RefreshBonusButton() {
    const bool pays = Controller::Reward::CanGetClearReward(PlayerProfile());
    if (m_groupLevelBonus != nullptr) {
        m_groupLevelBonus->alpha = pays ? 1.0f : kBonusDimAlpha;
        m_groupLevelBonus->interactable = pays;
    }
}

void UIPopupResult::SetGauge(float fill, int shownCount, int totalCount, bool alert) {
    if (m_rectLevelClearGauge != nullptr)
        m_rectLevelClearGauge->sizeDelta.x = std::clamp(fill, 0.0f, 1.0f) * m_maxLevelClearGauge;
    m_gaugeShownCount = shownCount;
    m_gaugeTotalCount = totalCount;
    SetGaugeTexts();
    SetActive(m_objLevelClearAlert, alert);
    RefreshBonusButton();
}

void UIPopupResult::SetGaugeTexts() {
    const std::string outOf = "/" + std::to_string(kClears);
    SetText(m_textLevelClearCount, UiParts::Label(Text("Normal23"), std::to_string(m_gaugeShownCount) + outOf));
    SetText(m_textLevelClearTotal, std::to_string(m_gaugeTotalCount) + outOf);
}

void UIPopupResult::SetTexts() {
    TranslateTexts(*GetNode());
    SetText(m_textLevel, UiParts::LevelName(Data::Play().level));
    SetGaugeTexts();
    SetShownScore(m_shownScore);
    SetText(m_textGems, "+" + UiParts::Count(Data::Play().earnedGem));
}

// The best follows the count once the count passes it: the player sees the record fall.
void UIPopupResult::SetShownScore(int score) {
    m_shownScore = score;
    SetText(m_textScore, UiParts::Count(score));
    SetText(m_textBestScore, UiParts::Count(IsClear() ? std::max(m_bestBefore, score) : m_bestBefore));
}

engine::Sequence UIPopupResult::CountScore() {
    const int score = std::max(0, Data::Play().score);
    const engine::SequenceHandle count = StartSequence(
        Util::Tween::TweenFloat(0.0f, static_cast<float>(score), kScoreCountSec, true, EASING_TYPE::easeOutQuad, {},
                                [this](float shown) { SetShownScore(static_cast<int>(shown + 0.5f)); }));
    co_await engine::WaitFor(count);
    SetShownScore(score);
    if (!IsClear() || score <= m_bestBefore || m_objNewBest == nullptr) co_return;
    engine::Node* badge = m_objNewBest;
    SetActive(m_objBestLabel, false);
    badge->SetActive(true);
    PlayEffect(Sfx::StarPoint);
    const engine::SequenceHandle pop = StartSequence(
        Util::Tween::TweenFloat(0.0f, 1.0f, kNewBestPopSec, true, EASING_TYPE::easeOutBack, {}, [badge](float s) {
            badge->SetLocalScale({s, s, 1});
        }));
    co_await engine::WaitFor(pop);
}

void UIPopupResult::RefreshGetGemAlert() {
    SetActive(m_objGetGemAlert, Controller::PlayTime::IsAnyEnableReward(PlayerProfile()) ||
                                    Controller::Achievement::IsAnyEnableReward(PlayerProfile()));
}

void UIPopupResult::OnCompleteOpenAnimation() {
    PopupBaseAnimation::OnCompleteOpenAnimation();
    StartSequence(CountScore());
    StartSequence(AfterOpen());
}

engine::Sequence UIPopupResult::AfterOpen() {
    if (IsClear()) {
        const int prev = PrevStars(PlayedLevel(PlayerProfile()));
        for (int i = prev; i < prev + m_newStars; ++i) {
            if (m_arrayStar[i] != nullptr) m_arrayStar[i]->SetState(UIResultStar::STAR_STATE::APPEAR_EFFECT);
            co_await engine::WaitRealSeconds(kBetweenStarsSec);
        }
        co_await engine::WaitUntil<&UIPopupResult::AreNewStarsLit>(this);
        co_await engine::WaitRealSeconds(kAfterStarsSec);
        if (Data::Play().isFirstClearMap) {
            const engine::SequenceHandle gauge = StartSequence(GaugeEffect());
            co_await engine::WaitFor(gauge);
        }
        ShowButtons();
        CheckReview();
    } else {
        co_await engine::WaitRealSeconds(kInputHoldSec);
        ShowButtons();
    }
    m_isFinished = true;
}

void UIPopupResult::OnStarAppeared(int index) {
    ++m_appearedStars;
    StartSequence(PadPulse());
}

engine::Sequence UIPopupResult::PadPulse() {
    engine::Node* pad = m_transPad;
    if (pad == nullptr) co_return;
    const auto scale = [pad](float s) { pad->SetLocalScale({s, s, 1}); };
    const float half = kPadPulseSec / 2;
    // Each tween started on its own line: GCC 12 frees a lambda inside a co_await expression twice.
    const engine::SequenceHandle in =
        StartSequence(Util::Tween::TweenFloat(1.0f, kPadPulseScale, half, true, EASING_TYPE::linear, {}, scale));
    co_await engine::WaitFor(in);
    const engine::SequenceHandle out =
        StartSequence(Util::Tween::TweenFloat(kPadPulseScale, 1.0f, half, true, EASING_TYPE::linear, {}, scale));
    co_await engine::WaitFor(out);
}

engine::Sequence UIPopupResult::GaugeEffect() {
    const int a = Controller::Reward::ClearRewardProgress(PlayerProfile());
    if (a >= kClears + 1) {
        SetActive(m_objLevelClearAlert, true);
        co_return;
    }
    PlayEffect(Sfx::LevelClearRewardGage);
    engine::UiRect* fill = m_rectLevelClearGauge;
    const float full = m_maxLevelClearGauge;
    const auto width = [fill, full](float f) {
        if (fill != nullptr) fill->sizeDelta.x = f * full;
    };
    const engine::SequenceHandle grow =
        StartSequence(Util::Tween::TweenFloat(static_cast<float>(a - 1) / kClears, static_cast<float>(a) / kClears,
                                              kGaugeGrowSec, true, EASING_TYPE::linear, {}, width));
    co_await engine::WaitFor(grow);
    SetGauge(static_cast<float>(a) / kClears, a, a, a == kClears);
    if (a == kClears) PlayEffect(Sfx::GetItem);
}

void UIPopupResult::ShowButtons() {
    SetGroup(m_groupButton1, 1.0f, true);
    SetGroup(m_groupButton2, 0.0f, true);
    engine::CanvasGroup* group = m_groupButton2;
    StartSequence(
        Util::Tween::TweenFloat(0.0f, 1.0f, kButtonsFadeSec, true, EASING_TYPE::linear, {}, [group](float alpha) {
            if (group != nullptr) group->alpha = alpha;
        }));
}

// Asked once in a player's life, after the level that earns it.
void UIPopupResult::CheckReview() {
    const LevelData* level = PlayerProfile().data.level.GetLevelData(kReviewLevel);
    const SaveLocalUserData* local = PlayerProfile().data.user.userData.saveLocalData;
    if (level == nullptr || level->saveData == nullptr || local == nullptr) return;
    if (level->saveData->state != static_cast<int>(LEVEL_STATE::COMPLETE) || local->isShowReviewPopup) return;
    Controller::User::MarkReviewAsked(PlayerProfile());
    PlayEffect(Sfx::Popup_open);
    IngamePopupRoutes::Open(PopupRequest{"Review"});
}

void UIPopupResult::AddButtonEvent() {
    AddButton(m_btnLobby, [this] { CloseAs(CLOSE_TYPE::LOBBY); });
    AddButton(m_btnRetry, [this] { CloseAs(CLOSE_TYPE::RETRY); });
    AddButton(m_btnFailRetry, [this] { CloseAs(CLOSE_TYPE::RETRY); });
    AddButton(m_btnNext, [this] { CloseAs(CLOSE_TYPE::NEXT); });
    AddButton(m_btnWatch, [this] { CloseAs(CLOSE_TYPE::WATCH); });
    // The gems its alert lights for (achievement and play-time rewards) are paid there.
    AddButton(m_btnGetGem, [] {
        PlayButtonSound();
        IngamePopupRoutes::Open(PopupRequest{"Achievement"});
    });
    // The bonus popup pays it; asked only once it is earned.
    AddButton(m_btnLevelBonus, [this] {
        PlayButtonSound();
        if (Controller::Reward::CanGetClearReward(PlayerProfile())) IngamePopupRoutes::Open(PopupRequest{"ClearBonus"});
    });
}

void UIPopupResult::CloseAs(CLOSE_TYPE type) {
    if (!IsOpenComplete()) return;
    PlayButtonSound();
    m_closeType = type;
    Close();
}

void UIPopupResult::OnCompleteCloseAnimation() {
    const CLOSE_TYPE type = m_closeType;
    if (type == CLOSE_TYPE::WATCH) {
        // The game stays for the film; the film's end opens the result again.
        PopupBaseAnimation::OnCompleteCloseAnimation();
        IngameMeta::Get().watchLastShot();
        return;
    }
    auto onClose = std::exchange(m_request.onClose, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    ReleaseGame();
    switch (type) {
        case CLOSE_TYPE::NEXT:
            Controller::Ingame::SetLevel(Data::Play(), Data::Play().level + 1);
            OpenLevel(Data::Play().level);
            break;
        case CLOSE_TYPE::RETRY:
            OpenLevel(Data::Play().level);
            break;
        case CLOSE_TYPE::LOBBY:
            OpenLobby(/*fromResult=*/true);
            break;
        case CLOSE_TYPE::WATCH:  // taken above
            break;
    }
    if (onClose) onClose();
}
