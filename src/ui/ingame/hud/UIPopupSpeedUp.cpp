#include "ui/ingame/hud/UIPopupSpeedUp.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiAnimation.h"

void UIPopupSpeedUp::OnEnable() {
    if (auto* anim = GetNode()->GetBehaviour<engine::UiAnimator>()) anim->Play("SpeedUpShow");
    StopSequence(m_hide);
    m_hide = StartSequence(HideLater());
}

void UIPopupSpeedUp::OnDisable() { StopSequence(m_hide); }

engine::Sequence UIPopupSpeedUp::HideLater() {
    co_await engine::WaitScaledSeconds(kShowSec);
    GetNode()->SetActive(false);
}
