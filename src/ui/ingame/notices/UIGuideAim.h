#pragma once
// The aiming hint of the first level: a hand that sweeps from left to right above the balls
// while the guide line follows it, then fades and grows, and starts again. It lives on the game
// scene's aim-guide node, so it runs exactly while the game shows that node.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"
#include "util/AnimationCurve.h"

class GameBallSide;

class UIGuideAim : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIGuideAim";
    static constexpr const char* kGuideNode = "AimGuide";
    static constexpr float kSweepSec = 1.0f;
    static constexpr float kFadeSec = 1.0f;

    engine::Node* m_transHands = nullptr;
    engine::UiImage* m_imgHands = nullptr;  // on the hand itself, so it turns with it
    GameBallSide* m_ballManager = nullptr;
    Util::AnimationCurve curve;        // the fade: 0 opaque and small, 1 gone and doubled
    Util::AnimationCurve curveHeight;  // the rise of the hand along the sweep
    engine::SequenceHandle m_coroutineMove;

    // Puts the guide on the aim-guide node of the game in `scene` (its text line is dropped);
    // null when the scene has no game or the template is missing.
    static UIGuideAim* Attach(engine::Scene& scene);

    // The hand's place and turn at sweep progress v (0 to 1), from the height curve.
    engine::Vec3 SweepPosition(float v) const;
    static float SweepAngle(float v);

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence MoveLoop();
    void Sweep(float v);
    void Fade(float v);
    engine::Vec3 HandWorldPosition() const;
};
