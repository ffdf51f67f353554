#pragma once
// A text in its node's rectangle: aligned left, centre or right, wrapped to the rectangle's width
// when asked, centred vertically unless told otherwise. Rendered once per change.

#include <string>

#include "engine/render/Drawables.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiText : public UiGraphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    std::string font = "default";
    float fontSize = 32.0f;  // canvas units
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool changesOften = false;  // drawn from the glyph atlas (counters)

    UiText() { touchTarget = false; }
    void SetText(std::string t) { text = std::move(t); }
    // The width the text takes on one line, in canvas units (0 for an empty text).
    float PreferredWidth() const;
    // The height the text takes wrapped to `wrapWidth`, in canvas units (0 for an empty text).
    float PreferredHeight(float wrapWidth) const;
};

}  // namespace engine
