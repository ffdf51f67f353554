#pragma once
// Where a brick's digits and marks sit and how large the digits are drawn, in the brick's upright
// frame (its first cell's centre at the origin). Marks keep to corners and edges; the digits take
// the largest size, up to one that grows with the piece, that fits the piece and clears them all.

#include <utility>
#include <vector>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"

enum class FaceMark { Event, Cue, Lock, ArrowLeft, ArrowRight, ArrowUp, ArrowDown };

struct FaceBox {
    engine::Vec2 centre;
    engine::Vec2 half;
    bool Overlaps(const FaceBox& o) const;
};

struct FaceRequest {
    BRICK_SHAPE shape = BRICK_SHAPE::square;
    int rotation = 0;
    int width = 1;
    int height = 1;  // the rows on the board, for a large brick still coming in
    int digits = 1;
    BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE;
    bool cue = false;
    bool largeNumbers = false;
    engine::Vec2 labelAt;  // the label's place for shapes other than squares (the table's)
    bool operator==(const FaceRequest&) const = default;
};

struct FaceLayout {
    engine::Vec2 labelAt;
    float labelHeight = 0;  // the label's type size in world units
    FaceBox digits;         // what the digits and their shadow cover
    std::vector<std::pair<FaceMark, FaceBox>> marks;
    std::vector<engine::Vec2> outline;  // the piece, a round one as a polygon
};

class BrickFaceLayout {
public:
    static constexpr float kLabelHeight = 0.32f;
    static constexpr float kLargeLabelHeight = 0.40f;
    static constexpr float kMinLabelHeight = 0.14f;
    // The digits' margin from the piece's edge.
    static constexpr float kEdgeMargin = 0.025f;
    static constexpr float kEventSize = 0.22f;
    static constexpr float kCueSize = 0.18f;
    static constexpr float kLockSize = 0.26f;
    static constexpr float kArrowLength = 0.2f;
    static constexpr float kArrowDepth = 0.1f;

    static FaceLayout LayOut(const FaceRequest& r);
    // What `digits` digits of Noto Sans Bold cover when centred at `at` at `heightWorld`.
    static FaceBox DigitBox(engine::Vec2 at, float heightWorld, int digits);
    // Whether every corner of `box` lies at least `margin` inside the convex `outline`.
    static bool Inside(const std::vector<engine::Vec2>& outline, const FaceBox& box, float margin);
    static std::vector<engine::Vec2> Outline(const FaceRequest& r);
};
