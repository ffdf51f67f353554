#pragma once
// The speed-up notice: the state machine shows it when the balls speed up, and it takes itself
// away 1.5 s of game time later (hidden earlier, it forgets the wait).

#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"

class UIPopupSpeedUp : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIPopupSpeedUp";
    static constexpr float kShowSec = 1.5f;

    void BindTemplate(engine::UiBinder& bind) {}
    void OnEnable() override;
    void OnDisable() override;
    bool IsHideRunning() const { return m_hide.IsRunning(); }

private:
    engine::Sequence HideLater();

    engine::SequenceHandle m_hide;
};
