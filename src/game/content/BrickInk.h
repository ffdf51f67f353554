#pragma once
// The colours a brick's digits are drawn in: white or near-black, whichever reads better against
// both ends of the face's gradient, from the face colours of "Table/brickFace.json" (the table
// the brick sprites are drawn from).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"

struct BrickFace {
    engine::Color light;  // the top of the face's gradient
    engine::Color base;   // its bottom
    engine::Color ink;    // the digits' colour on it, chosen once when the table is read
};

struct DigitInk {
    engine::Color digits;
    engine::Color shadow;
};

class BrickInk {
public:
    static constexpr engine::Color kLight = engine::Color::Hex(0xFFFFFF);
    static constexpr engine::Color kDark = engine::Color::Hex(0x10131C);
    // The colour-safe look's plate behind the digits, which then stay white.
    static constexpr engine::Color kPlate = engine::Color::Hex(0x0F1421, 0.72f);

    // From the table's text; a palette or colour missing or unreadable is reported by name and
    // keeps white digits. True when nothing was wrong.
    static bool Build(const std::string& text, std::vector<std::string>* problems);
    static bool Load(std::vector<std::string>* problems = nullptr);
    static void Clear();
    static bool IsLoaded() { return !s_faces.empty(); }

    // Null when the table has no such face.
    static const BrickFace* Face(BRICK_TYPE palette, BRICK_COLOR_TYPE color);
    static DigitInk On(BRICK_TYPE palette, BRICK_COLOR_TYPE color, bool plate);
    // The better ink for a face: the one whose worse contrast over the gradient is higher.
    static engine::Color InkFor(const BrickFace& face);

    // WCAG relative luminance of an sRGB colour, and the contrast ratio of two (1 to 21).
    static double Luminance(engine::Color c);
    static double Contrast(engine::Color a, engine::Color b);
    // `top` drawn over `under` with `top`'s alpha, as the renderer blends.
    static engine::Color Over(engine::Color top, engine::Color under);

private:
    static inline std::vector<std::array<BrickFace, kBrickColorTypeCount>> s_faces;
    static inline std::vector<std::array<bool, kBrickColorTypeCount>> s_known;
};
