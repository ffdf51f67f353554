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
    // Nine-slice borders in sprite pixels (left, right, top, bottom): the corners keep their size
    // (one sprite pixel per canvas unit), the edges and the middle stretch. All 0: stretched whole.
    float slice[4] = {0, 0, 0, 0};
    bool IsSliced() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
};

}  // namespace engine
