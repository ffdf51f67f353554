#pragma once
// The danger warning: while shown it sounds twice and its sprites pulse from opaque to clear
// and back every 0.5 s.

#include <vector>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"

class EndAlertEffect : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Sprite*> m_arraySpriteRenderAlert;

private:
    engine::Sequence ChangeAlpha();
    engine::Sequence SoundTwice();
    void SetAlpha(float a);

    engine::SequenceHandle m_coroutineChangeAlpha;
    engine::SequenceHandle m_coroutineSound;
};
