#pragma once
// CameraRate: keeps the game camera's visible width that of a 16:9 portrait screen; taller
// screens show more above and below. Applied when created and again if the window is resized.

#include "engine/scene/Behaviour.h"

class CameraRate : public engine::Behaviour {
public:
    static constexpr float kReferenceRatio = 1.7777778f;  // height / width of 16:9
    static constexpr float kReferenceOrthoSize = 6.4f;

    static float OrthographicSize(int screenWidthPx, int screenHeightPx);
    // Sets the main camera for the current screen.
    static void Apply();

    void Awake() override;
    void Update(float dtSec) override;

private:
    int m_width = 0;
    int m_height = 0;
};
