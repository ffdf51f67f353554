#pragma once
// The root of an interface tree, drawn over the world in canvas units: 720 x 1280 scaled to fit
// the screen (a taller screen gets a taller canvas). Lays its rectangles out once per frame.

#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 720.0f;
    static constexpr float kReferenceHeight = 1280.0f;

    int sortOrder = 0;

    // Screen pixels per canvas unit.
    static float Scale();
    // The canvas in canvas units (origin bottom-left).
    static Rect Bounds();
    // The screen's safe area in canvas units.
    static Rect SafeBounds();
    static Vec2 ScreenToCanvas(Vec2 screenPx);
    static Vec2 CanvasToScreen(Vec2 canvas);

    void Layout();
};

}  // namespace engine
