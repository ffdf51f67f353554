#pragma once
// A text in its node's rectangle: aligned left, centre or right, wrapped to the rectangle's width
// when asked, centred vertically unless told otherwise. Rendered once per change. A text longer
// than its box follows its fit rule: smaller down to a minimum size, then wrapped, then cut with
// an ellipsis, so a long translation never runs out of its box.

#include <cstdint>
#include <string>

#include "engine/render/Drawables.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// How a text that does not fit its box is made to fit, in that order of preference.
struct TextFitRule {
    bool shrink = true;
    float minScale = 0.7f;  // the smallest size, as a share of the text's own
    bool wrap = true;       // onto more lines when shrinking is not enough (a wrapping text always wraps)
    bool ellipsis = true;   // the last resort: cut, with "…" where it stops
    bool operator==(const TextFitRule&) const = default;
};

// What the fit rule made of a text in a box.
struct FittedText {
    std::string text;  // the text as drawn: the original, or cut with an ellipsis
    float fontSize = 0.0f;
    bool wrap = false;
    bool shrunk = false;
    bool cut = false;            // the ellipsis was needed
    bool overflows = false;      // even the rule could not keep it in the box
    bool cutInsideWord = false;  // a word broken between characters to stay in the box
};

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
    TextFitRule fit;

    UiText() { touchTarget = false; }
    void SetText(std::string t) { text = std::move(t); }
    // The width the text takes on one line, in canvas units (0 for an empty text).
    float PreferredWidth() const;
    // The height the text takes wrapped to `wrapWidth`, in canvas units (0 for an empty text).
    float PreferredHeight(float wrapWidth) const;
    // The text as its fit rule draws it in a box of `width` x `height` canvas units; remembered
    // until the text, its style or the box change.
    const FittedText& Fit(float width, float height) const;

private:
    struct FitKey {
        std::string text;
        std::string font;
        float fontSize = 0.0f;
        float width = -1.0f;
        float height = -1.0f;
        float scale = 0.0f;
        bool wrap = false;
        TextFitRule rule;
        std::uint64_t generation = 0;
    };
    // Compared in place every frame the text is drawn; copied only when something changed.
    bool FitKeyMatches(float width, float height, float scale, std::uint64_t generation) const;
    mutable FitKey m_fitKey;
    mutable FittedText m_fitted;
};

}  // namespace engine
