#pragma once
// The desktop stand-in's rewarded "video": a short looping clip of the game's own art over the
// whole screen, the seconds left, and a close button that leaves early (no reward). It opens when
// the stand-in starts a video and closes itself when that video ends.

#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiText.h"
#include "ui/shell/PopupBase.h"

class UIPopupRewardVideo : public PopupBase {
public:
    static constexpr const char* kClassName = "UIPopupRewardVideo";

    engine::UiText* m_textCountdown = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiAnimator* m_anim = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dtSec) override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    // Opens over everything whenever the stand-in starts a video.
    static void Open();

private:
    void ShowSecondsLeft();

    bool m_sawPlaying = false;
};
