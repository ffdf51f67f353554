#pragma once
// The end of every game not abandoned from the pause. After a clear: a headline, the level's best
// stars (the new ones land one by one), the score counting up beside the best, the gems the game
// earned, the progress to the next clear bonus, and next, retry and lobby; after a loss: its
// headline and the failure line, the score, with retry and lobby. Either offers to watch the last shot again
// when the game's film can show it. The game is released once it has closed, then the chosen way
// is taken; watching keeps the game, and the result opens again after the film.

#include <array>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;
struct LevelData;
class UIResultStar;

class UIPopupResult : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupResult";
    enum class CLOSE_TYPE { LOBBY = 0, RETRY = 1, NEXT = 2, WATCH = 3 };
    static constexpr int kStarCount = 3;
    static constexpr int kReviewLevel = 15;
    static constexpr float kBetweenStarsSec = 0.3f;
    static constexpr float kAfterStarsSec = 0.5f;
    static constexpr float kGaugeGrowSec = 0.3f;
    static constexpr float kButtonsFadeSec = 0.5f;
    // A loss's buttons wait this long: the result takes the place of the continue, whose gem
    // button a late tap meant, and Retry must not take that tap.
    static constexpr float kInputHoldSec = 0.5f;
    static constexpr float kPadPulseSec = 0.1f;
    static constexpr float kPadPulseScale = 0.98f;
    static constexpr float kScoreCountSec = 0.9f;
    static constexpr float kNewBestPopSec = 0.3f;
    // The gift button's look while the bonus is not yet earned.
    static constexpr float kBonusDimAlpha = 0.45f;

    CLOSE_TYPE m_closeType = CLOSE_TYPE::LOBBY;
    std::array<UIResultStar*, kStarCount> m_arrayStar{};
    engine::Node* m_objStarGroup = nullptr;
    engine::Node* m_transPad = nullptr;
    engine::UiText* m_textLevel = nullptr;
    engine::UiText* m_textFail = nullptr;
    engine::Node* m_objHeadlineClear = nullptr;
    engine::Node* m_objHeadlineFail = nullptr;
    engine::UiText* m_textScore = nullptr;
    engine::UiText* m_textBestScore = nullptr;
    engine::Node* m_objBest = nullptr;  // hidden after a loss on a level never cleared: no best to show
    engine::Node* m_objBestLabel = nullptr;
    engine::Node* m_objNewBest = nullptr;  // takes the best's label's place once the best falls
    engine::Node* m_objGems = nullptr;
    engine::UiText* m_textGems = nullptr;
    engine::UiButton* m_btnFailRetry = nullptr;
    engine::UiButton* m_btnRetry = nullptr;
    engine::UiButton* m_btnNext = nullptr;
    engine::UiButton* m_btnLobby = nullptr;
    engine::UiButton* m_btnWatch = nullptr;  // the last shot again, when the game's film can show it
    engine::UiButton* m_btnGetGem = nullptr;
    engine::UiButton* m_btnLevelBonus = nullptr;
    engine::CanvasGroup* m_groupLevelBonus = nullptr;
    engine::CanvasGroup* m_groupButton1 = nullptr;
    engine::CanvasGroup* m_groupButton2 = nullptr;
    float m_maxLevelClearGauge = 240.0f;
    engine::UiRect* m_rectLevelClearGauge = nullptr;
    engine::UiText* m_textLevelClearCount = nullptr;
    engine::UiText* m_textLevelClearTotal = nullptr;
    engine::Node* m_objLevelClearAlert = nullptr;
    engine::Node* m_objGetGemAlert = nullptr;
    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;

    // Stars lit by the star effect since the popup opened.
    int AppearedStars() const { return m_appearedStars; }
    bool IsFinished() const { return m_isFinished; }
    // The score as the count-up shows it now.
    int ShownScore() const { return m_shownScore; }

    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;

protected:
    void OnCompleteOpenAnimation() override;
    void OnCompleteCloseAnimation() override;

private:
    static bool IsClear();
    void SetUp();
    void SetUpFigures(bool clear, const LevelData* level);
    void SetTexts();
    void SetGauge(float fill, int shownCount, int totalCount, bool alert);
    void SetGaugeTexts();
    void RefreshGauge();
    void RefreshGetGemAlert();
    void RefreshBonusButton();
    void SetShownScore(int score);
    engine::Sequence CountScore();
    void OnStarAppeared(int index);
    void CloseAs(CLOSE_TYPE type);
    bool AreNewStarsLit() const { return m_appearedStars >= m_newStars; }
    engine::Sequence AfterOpen();
    engine::Sequence GaugeEffect();
    engine::Sequence PadPulse();
    void ShowButtons();
    void CheckReview();

    int m_newStars = 0;
    int m_appearedStars = 0;
    bool m_isFinished = false;
    int m_gaugeShownCount = 0;
    int m_gaugeTotalCount = 0;
    int m_shownScore = 0;
    int m_bestBefore = 0;
    std::array<engine::Subscription, 4> m_subs;
    PopupRequest m_request{"Result"};
};
