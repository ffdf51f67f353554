#include "ui/services/UIPopupRewardVideo.h"

#include <cmath>
#include <string>

#include "services/DesktopVideoAds.h"
#include "services/SDKSettings.h"
#include "ui/shell/UIManager.h"

namespace {

void LeaveEarly() {
    if (DesktopVideoAds* ads = DesktopVideoAds::Current()) ads->Close();
}

}  // namespace

void UIPopupRewardVideo::BindTemplate(engine::UiBinder& bind) {
    m_textCountdown = bind.Get<engine::UiText>("Countdown/Text");
    m_btnClose = bind.Get<engine::UiButton>("BtnClose");
    m_anim = bind.Get<engine::UiAnimator>("");
}

void UIPopupRewardVideo::OnEnable() {
    m_sawPlaying = false;
    if (m_anim != nullptr) m_anim->Play("Play");
    ShowSecondsLeft();
    // No opening clip to wait for: the close button works from the first frame.
    AddButtonEvent();
}

void UIPopupRewardVideo::OnDisable() { PopupBase::OnDisable(); }

void UIPopupRewardVideo::Update(float /*dtSec*/) {
    const DesktopVideoAds* ads = DesktopVideoAds::Current();
    const bool playing = ads != nullptr && ads->IsPlaying();
    m_sawPlaying = m_sawPlaying || playing;
    ShowSecondsLeft();
    // Shown without a video (the tour), it stays until closed.
    if (m_sawPlaying && !playing) UIManager::Instance().ClosePopup(this);
}

void UIPopupRewardVideo::ShowSecondsLeft() {
    if (m_textCountdown == nullptr) return;
    const DesktopVideoAds* ads = DesktopVideoAds::Current();
    const float left =
        ads != nullptr && ads->IsPlaying() ? ads->RemainingSeconds() : SDKSettings::Get().desktopVideoSeconds;
    m_textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void UIPopupRewardVideo::AddButtonEvent() { AddButton(m_btnClose, &LeaveEarly); }

void UIPopupRewardVideo::AndroidBackKey() { LeaveEarly(); }

void UIPopupRewardVideo::Open() { UIManager::Instance().OpenPopup<UIPopupRewardVideo>(1.0f); }
