#include "ui/shell/PopupBaseAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr const char* kOpenClip = "PopupOpen";
constexpr const char* kOpenCompleteClip = "PopupOpenComplete";
constexpr const char* kCloseClip = "PopupClose";
constexpr const char* kOpenEvent = "OnCompleteOpenAnimation";
constexpr const char* kCloseEvent = "OnCompleteCloseAnimation";

}  // namespace

void PopupBaseAnimation::Awake() {
    if (m_anim == nullptr && GetNode() != nullptr) m_anim = GetNode()->GetBehaviour<engine::UiAnimator>();
    if (m_anim != nullptr) m_anim->SetEventListener([this](const std::string& e) { OnClipEvent(e); });
}

void PopupBaseAnimation::OnEnable() {
    popupState = POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION;
    PlayOrSkip(kOpenClip);
}

void PopupBaseAnimation::OnDisable() {
    popupState = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;
    RemoveButtonEvent();
    PopupBase::OnDisable();
}

void PopupBaseAnimation::OnCompleteOpenAnimation() {
    popupState = POPUP_ANIMATION_STATE::OPEN_COMPLETE;
    if (m_anim != nullptr) m_anim->Play(kOpenCompleteClip);
    AddButtonEvent();
}

void PopupBaseAnimation::Close() {
    // A second close while closing would replay the clip and close twice.
    if (popupState == POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION || !IsActiveAndEnabled()) return;
    popupState = POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION;
    RemoveButtonEvent();
    PlayOrSkip(kCloseClip);
}

void PopupBaseAnimation::OnCompleteCloseAnimation() { UIManager::Instance().ClosePopup(this); }

void PopupBaseAnimation::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

void PopupBaseAnimation::OnClipEvent(const std::string& name) {
    if (name == kOpenEvent && popupState == POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION) {
        OnCompleteOpenAnimation();
    } else if (name == kCloseEvent && popupState == POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION) {
        OnCompleteCloseAnimation();
    }
}

// A template without the clip must not leave the popup half open: its end runs at once.
void PopupBaseAnimation::PlayOrSkip(const char* clip) {
    if (m_anim != nullptr && m_anim->Play(clip)) return;
    BF_LOG_ERROR("Template/%s: no clip '%s'", ClassName().c_str(), clip);
    OnClipEvent(clip == kOpenClip ? kOpenEvent : kCloseEvent);
}
