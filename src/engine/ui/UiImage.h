#pragma once
// An image stretched over its node's rectangle: a sprite ("Sprites/<path>.png", optionally an
// atlas sub-rectangle) tinted by its colour, or a plain colour when it names no sprite.

#include <string>

#include "engine/render/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic {
public:
    enum class Fill { Horizontal, Vertical };

    std::string sprite;
    Rect sourceRect;  // texture pixels from the top-left; empty = whole image
    bool preserveAspect = false;
    // Gauges: the part shown, from the left (horizontal) or the bottom (vertical), 0..1.
    float fillAmount = 1.0f;
    Fill fill = Fill::Horizontal;
    float cornerRadius = 0.0f;  // canvas units, plain-colour images only
};

}  // namespace engine
