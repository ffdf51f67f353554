#pragma once
// Something an interface node draws. A graphic that is a touch target stops touches from
// reaching what lies under it, whether or not anything on it reacts.

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class UiGraphic : public Behaviour {
public:
    Color color = Color::White();
    bool touchTarget = true;

    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    bool IsDrawable() const override { return false; }  // drawn by its canvas, not the world pass
};

}  // namespace engine
