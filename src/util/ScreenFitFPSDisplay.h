#pragma once
// FPSDisplay: a development overlay with the smoothed frame time and rate at the top left,
// green above 40 fps, yellow above 20, red below. Survives scene changes once created.

#include <string>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class UiText;
class UiRect;
}  // namespace engine

class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0.0f;  // smoothed frame time, seconds
    int w = 0;
    int h = 0;

    static std::string Label(float smoothedDeltaSec);
    static engine::Color LabelColor(float smoothedDeltaSec);
    // One frame's smoothing step.
    static float Smooth(float smoothedDeltaSec, float frameDeltaSec);

    void Awake() override;
    void Start() override;
    void Update(float dtSec) override;

private:
    engine::UiText* m_label = nullptr;
    engine::UiRect* m_rect = nullptr;
};
