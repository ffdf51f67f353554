#include "util/ScreenFitDragModifier.h"

#include "engine/app/Screen.h"
#include "engine/input/Input.h"

int EventSystemDragModifier::ThresholdPx(float thresholdCm, float dpi) {
    return static_cast<int>(thresholdCm * dpi / inchToCm);
}

void EventSystemDragModifier::Awake() {
    engine::Input::Get().SetDragThresholdPx(ThresholdPx(dragThresholdCM, engine::Screen::Dpi()));
}
