#pragma once
// A ball-skin carousel: every few seconds the next skin rolls in over the current one, through
// every skin of the ball table and round again. It runs while shown and stops when hidden.

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIChangeBallEffect : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIChangeBallEffect";
    static constexpr float kBallHeight = 36.0f;
    static constexpr float kHoldSec = 3.0f;

    engine::UiAnimator* m_animChangeBall = nullptr;
    engine::Node* m_transRoot = nullptr;
    engine::UiImage* m_imgBall = nullptr;
    engine::UiImage* m_imgBallDummy = nullptr;  // the next skin, shown during the change
    engine::SequenceHandle m_coroutineEffect;

    // Built from its template and bound, under `parent`; null when the template is missing.
    static UIChangeBallEffect* Create(engine::Node& parent);
    // The skin after `index`: the next one the ball table has, else the first.
    static int NextIndex(int index);

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    int ShownIndex() const { return m_index; }

private:
    engine::Sequence Carousel();
    void ShowBall(engine::UiImage* image, int index);

    int m_index = 0;
};
