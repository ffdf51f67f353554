#include "ui/ingame/end/UIResultStar.h"

#include "ui/ingame/end/EndPopupParts.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr const char* kStarAppearClip = "StarAppear";
constexpr const char* kBurstClip = "StarBurst";

using UiParts::SetActive;

}  // namespace

void UIResultStar::BindTemplate(engine::UiBinder& bind) {
    m_objPad = bind.Child("Pad");
    m_objAppearEffect = bind.Child("AppearEffect");
    m_objDrop = bind.Child("Drop");
    m_objStar = bind.Child("Star");
    m_objParticle = bind.Child("Particle");
    m_anim = bind.Get<engine::UiAnimator>("");
}

void UIResultStar::OnDisable() {
    // A star cut short is shown lit: what it stood for is already saved.
    if (m_state == STAR_STATE::APPEAR_EFFECT) SetState(STAR_STATE::WAIT_EFFECT);
}

bool UIResultStar::IsLit() const { return m_objStar != nullptr && m_objStar->ActiveSelf(); }

void UIResultStar::Show(bool pad, bool appear, bool star, bool particle) {
    SetActive(m_objPad, pad);
    SetActive(m_objAppearEffect, appear);
    SetActive(m_objDrop, appear);
    SetActive(m_objStar, star);
    SetActive(m_objParticle, particle);
}

void UIResultStar::SetState(STAR_STATE state) {
    m_state = state;
    StopSequence(m_appear);
    switch (state) {
        case STAR_STATE::DISABLE:
            Show(true, false, false, false);
            break;
        case STAR_STATE::APPEAR_EFFECT:
            Show(true, true, false, false);
            if (m_anim != nullptr) m_anim->Play(kStarAppearClip);
            m_appear = StartSequence(Appear());
            break;
        case STAR_STATE::WAIT_EFFECT:
            Show(false, false, true, false);
            break;
    }
}

// Real time, as the popup that shows it.
engine::Sequence UIResultStar::Appear() {
    co_await engine::WaitRealSeconds(kLandingSoundSec);
    EndPopupParts::PlayEffect(SoundManager::SOUND_EFFECT_TYPE::StarLanding);
    co_await engine::WaitRealSeconds(kLitSec - kLandingSoundSec);
    m_state = STAR_STATE::WAIT_EFFECT;
    Show(false, false, true, true);
    if (m_anim != nullptr) m_anim->Play(kBurstClip);
    if (m_actionAppearComplete) m_actionAppearComplete(m_index);
}
