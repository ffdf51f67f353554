#pragma once
// The continue offer after a death: ten seconds of game time on a shrinking bar to buy a continue
// with gems (each one dearer) or earn one with a video; declining, or the time running out, ends
// the game with the result. One answer per opening: a second tap, a late video or the timer
// after an answer change nothing.

#include <memory>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupContinue : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupContinue";
    static constexpr float kTimerFullWidth = 480.0f;
    // The video continue starts once the video has gone, a second after its reward.
    static constexpr float kVideoContinueDelaySec = 1.0f;

    float m_maxTimer = 10.0f;
    engine::UiRect* m_rectTimer = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::UiText* m_textGemPrice = nullptr;
    engine::UiText* m_textAds = nullptr;
    engine::UiButton* m_btnGem = nullptr;
    engine::UiButton* m_btnAds = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;

    // The gems the next gem continue costs; 0 once the five are used.
    static int CurrentPrice();
    float ElapsedSec() const { return m_elapsedSec; }
    bool IsWatchingVideo() const { return m_isWatchingVideo; }

    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTexts();
    void OnClickGem();
    void OnClickAds();
    void OnVideoRewarded();
    void Decline();
    void SetTimerWidth(float width);
    engine::Sequence Timer();

    bool m_isAnswered = false;
    bool m_isAskingVideo = false;  // a video asked for, not yet opened or answered
    bool m_isWatchingVideo = false;
    float m_elapsedSec = 0.0f;
    engine::SequenceHandle m_timer;
    // Each opening's own token: a video answer that arrives after the popup moved on is dropped.
    std::shared_ptr<int> m_opening = std::make_shared<int>(0);
    PopupRequest m_request{"Continue"};
};
