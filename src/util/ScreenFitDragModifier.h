#pragma once
// EventSystemDragModifier: makes the drag threshold a physical distance, half a centimetre by
// default, converted with the screen's dots per inch and cut to whole pixels.

#include "engine/scene/Behaviour.h"

class EventSystemDragModifier : public engine::Behaviour {
public:
    static constexpr float inchToCm = 2.54f;
    float dragThresholdCM = 0.5f;

    static int ThresholdPx(float thresholdCm, float dpi);
    void Awake() override;
};
