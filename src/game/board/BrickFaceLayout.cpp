/*
 * Finds places for a brick's marks and the largest digit size that fits between them. LayOut takes
 * the piece's outline from Outline and the mark boxes from Marks, then tries label heights from
 * the target downwards until DigitBox gives a box that passes both Inside and Clear. All of it is
 * plain geometry on the request with no stored state, so equal requests give equal layouts as long
 * as the shape table stays the same.
 */
#include "game/board/BrickFaceLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "game/content/DataBrick.h"

namespace face_parts {

using engine::Vec2;

constexpr float kCell = ConstData::brickSize;
constexpr float kLargeStep = 0.32f;
constexpr float kRound = 0.315f;
constexpr float kHeightStep = 0.01f;
// Noto Sans Bold: every digit advances 0.572 em; the ink runs from 0.01 em under the baseline to
// 0.725 em over it, and a line centred on the label puts the baseline 0.388 em under the centre.
constexpr float kAdvanceEm = 0.572f;
// Both values follow from the font figures above: half the ink height is (0.725 + 0.01) / 2 =
// 0.3675, and the ink's middle lies 0.388 - (0.725 - 0.01) / 2 = 0.0305 em under the label's
// centre.
constexpr float kInkHalfEm = 0.368f;
constexpr float kInkDropEm = 0.03f;
constexpr float kShadowEm = 0.05f;

// Where the marks of one kind of piece go before its turn, as centres in its cell.
struct Anchors {
    Vec2 event;
    Vec2 cue;
    Vec2 arrows;  // the middle of the compact arrow group
};

Anchors AnchorsFor(BRICK_SHAPE shape) {
    switch (shape) {
        case BRICK_SHAPE::triangle:  // the right angle at the lower left: the digits there
            return {{-0.2f, 0.2f}, {0.2f, -0.2f}, {0.17f, 0.17f}};
        case BRICK_SHAPE::regular_triangle:  // apex up: the upper corners are free
            return {{-0.225f, 0.205f}, {0.225f, 0.205f}, {0.0f, 0.17f}};
        default:  // diamond and round: all four corners are free
            return {{-0.215f, 0.215f}, {0.225f, -0.225f}, {0.2f, 0.2f}};
    }
}

// Turns by counter-clockwise quarters. Adding 4 before the second remainder brings negative
// rotations into 0 to 3: -1 becomes 3, which is one quarter clockwise.
Vec2 Turn(Vec2 v, int rotation) {
    switch (((rotation % 4) + 4) % 4) {
        case 1:
            return {-v.y, v.x};
        case 2:
            return {-v.x, -v.y};
        case 3:
            return {v.y, -v.x};
        default:
            return v;
    }
}

bool SquareKind(BRICK_SHAPE s) {
    return s == BRICK_SHAPE::square || s == BRICK_SHAPE::open_and_close || s == BRICK_SHAPE::unbreakable;
}

// The origin is the first cell's centre, so a piece 2 wide has its middle at x = 0.32 and one 3
// wide at 0.64.
Vec2 SquareMiddle(const FaceRequest& r) { return {(r.width - 1) * kLargeStep, (r.height - 1) * kLargeStep}; }

// Joined cells also cover the 0.02 seams between them: a width of 3 gives three cells plus 0.04.
Vec2 SquareSize(const FaceRequest& r) {
    return {r.width * kCell + (r.width - 1) * 0.02f, r.height * kCell + (r.height - 1) * 0.02f};
}

FaceBox Square(Vec2 centre, float side) { return {centre, {side / 2, side / 2}}; }

// The caller gives the four centres and the event decides which pairs are used. Boxes are stored
// as half sizes, so a sideways arrow is half the depth across and half the length up.
void AddArrows(const FaceRequest& r, Vec2 left, Vec2 right, Vec2 up, Vec2 down,
               std::vector<std::pair<FaceMark, FaceBox>>* marks) {
    using K = BrickFaceLayout;
    const bool across = r.event == BRICK_EVENT_TYPE::bomb_left_right || r.event == BRICK_EVENT_TYPE::bomb_4direction;
    const bool upDown = r.event == BRICK_EVENT_TYPE::bomb_up_down || r.event == BRICK_EVENT_TYPE::bomb_4direction;
    const Vec2 side{K::kArrowDepth / 2, K::kArrowLength / 2}, end{K::kArrowLength / 2, K::kArrowDepth / 2};
    if (across) {
        marks->push_back({FaceMark::ArrowLeft, {left, side}});
        marks->push_back({FaceMark::ArrowRight, {right, side}});
    }
    if (upDown) {
        marks->push_back({FaceMark::ArrowUp, {up, end}});
        marks->push_back({FaceMark::ArrowDown, {down, end}});
    }
}

// An event with a badge of its own (the line bombs show arrows besides the bomb's badge).
bool HasBadge(BRICK_EVENT_TYPE e) { return e != BRICK_EVENT_TYPE::NONE && e != BRICK_EVENT_TYPE::gift; }

std::vector<std::pair<FaceMark, FaceBox>> Marks(const FaceRequest& r) {
    using K = BrickFaceLayout;
    std::vector<std::pair<FaceMark, FaceBox>> marks;
    if (SquareKind(r.shape)) {
        // Badges take the top corners, so the digits can give way downwards; the padlock takes the
        // top right and sends the colour glyph to the bottom.
        const Vec2 m = SquareMiddle(r), s = SquareSize(r) / 2;
        const float in = 0.02f;
        const bool lock = r.shape == BRICK_SHAPE::open_and_close;
        // The signs sx and sy choose the corner, and the mark is pulled in by half its size plus
        // 0.02 so that it stays inside the edge.
        auto corner = [&](float size, float sx, float sy) {
            return Square(m + Vec2{sx * (s.x - size / 2 - in), sy * (s.y - size / 2 - in)}, size);
        };
        if (HasBadge(r.event)) marks.push_back({FaceMark::Event, corner(K::kEventSize, -1, 1)});
        if (r.cue) marks.push_back({FaceMark::Cue, corner(K::kCueSize, 1, lock ? -1 : 1)});
        if (lock) marks.push_back({FaceMark::Lock, corner(K::kLockSize, 1, 1)});
        // Each arrow's outer edge stops 0.015 short of the piece's edge, midway along that side.
        const float dx = s.x - K::kArrowDepth / 2 - 0.015f, dy = s.y - K::kArrowDepth / 2 - 0.015f;
        AddArrows(r, m + Vec2{-dx, 0}, m + Vec2{dx, 0}, m + Vec2{0, dy}, m + Vec2{0, -dy}, &marks);
        return marks;
    }
    const Anchors a = AnchorsFor(r.shape);
    if (HasBadge(r.event)) marks.push_back({FaceMark::Event, Square(Turn(a.event, r.rotation), K::kEventSize)});
    if (r.cue) marks.push_back({FaceMark::Cue, Square(Turn(a.cue, r.rotation), K::kCueSize)});
    // The arrows keep the board's directions whatever the turn; only their place turns.
    const Vec2 p = Turn(a.arrows, r.rotation);
    const float d = 0.075f;
    AddArrows(r, p + Vec2{-d, 0}, p + Vec2{d, 0}, p + Vec2{0, d}, p + Vec2{0, -d}, &marks);
    return marks;
}

bool Clear(const FaceBox& digits, const std::vector<std::pair<FaceMark, FaceBox>>& marks) {
    return std::none_of(marks.begin(), marks.end(), [&](const auto& m) { return m.second.Overlaps(digits); });
}

}  // namespace face_parts

bool FaceBox::Overlaps(const FaceBox& o) const {
    // The comparison is strict, so boxes that just touch do not overlap and digits may sit flush
    // against a mark.
    return std::abs(centre.x - o.centre.x) < half.x + o.half.x && std::abs(centre.y - o.centre.y) < half.y + o.half.y;
}

FaceBox BrickFaceLayout::DigitBox(engine::Vec2 at, float heightWorld, int digits) {
    using namespace face_parts;
    // The shadow's reach is added on all sides. Two digits at height 0.32 cover a half width of
    // 0.183 + 0.016 = 0.199 and a half height of 0.118 + 0.016 = 0.134. A count below 1 is
    // measured as one digit.
    const float pad = kShadowEm * heightWorld;
    return {{at.x, at.y - kInkDropEm * heightWorld},
            {0.5f * kAdvanceEm * heightWorld * static_cast<float>(std::max(digits, 1)) + pad,
             kInkHalfEm * heightWorld + pad}};
}

// Testing the four corners is enough because the outline is convex. An outline with fewer than
// three points holds nothing.
bool BrickFaceLayout::Inside(const std::vector<engine::Vec2>& outline, const FaceBox& box, float margin) {
    if (outline.size() < 3) return false;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The signed area tells which way the outline winds; multiplying by its sign makes the inside
    // positive for either winding.
    const float sign = area >= 0 ? 1.0f : -1.0f;
    const std::array<engine::Vec2, 4> corners = {
        box.centre + engine::Vec2{-box.half.x, -box.half.y}, box.centre + engine::Vec2{box.half.x, -box.half.y},
        box.centre + engine::Vec2{box.half.x, box.half.y}, box.centre + engine::Vec2{-box.half.x, box.half.y}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], e = outline[(i + 1) % outline.size()] - a;
        const float len = e.Length();
        // A repeated point makes an edge with no direction, and dividing by its length would spoil
        // the test.
        if (len <= 0) continue;
        for (engine::Vec2 c : corners) {
            const engine::Vec2 d = c - a;
            // The cross product divided by the edge's length is the corner's distance from that
            // edge, negative when it lies outside.
            if (sign * (e.x * d.y - e.y * d.x) / len < margin) return false;
        }
    }
    return true;
}

std::vector<engine::Vec2> BrickFaceLayout::Outline(const FaceRequest& r) {
    using namespace face_parts;
    if (r.shape == BRICK_SHAPE::circle) {
        std::vector<engine::Vec2> round;
        for (int i = 0; i < 24; ++i) {
            // The 24 points lie on the circle itself, so the straight edges run slightly inside it
            // and a box that fits the polygon also fits the round piece.
            const float t = static_cast<float>(i) * 6.2831853f / 24.0f;
            round.push_back({kRound * engine::PortableCos(t), kRound * engine::PortableSin(t)});
        }
        return round;
    }
    if (!SquareKind(r.shape)) {
        // A shape whose table entry is absent or has fewer than three points falls through to the
        // rectangle below.
        const BrickShapeData* s = Data::Brick::GetBrickShapeData(static_cast<int>(r.shape), r.rotation);
        if (s != nullptr && s->arrayPoints.size() >= 3) return s->arrayPoints;
    }
    const engine::Vec2 m = SquareMiddle(r), s = SquareSize(r) / 2;
    return {m + engine::Vec2{-s.x, -s.y}, m + engine::Vec2{s.x, -s.y}, m + engine::Vec2{s.x, s.y},
            m + engine::Vec2{-s.x, s.y}};
}

FaceLayout BrickFaceLayout::LayOut(const FaceRequest& r) {
    using namespace face_parts;
    FaceLayout out;
    out.outline = Outline(r);
    out.marks = Marks(r);
    const bool square = SquareKind(r.shape);
    const engine::Vec2 at = square ? SquareMiddle(r) : r.labelAt;
    // The smaller side sets the growth: 2 by 2 aims for 0.32 * 1.45 = 0.464, rounded down to 0.46,
    // while 2 by 1 stays at 0.32.
    const int span = std::max(1, std::min(r.width, r.height));
    const float target = (r.largeNumbers ? kLargeLabelHeight : kLabelHeight) * (1.0f + 0.45f * (span - 1));
    // Heights in whole steps: every size drawn is a glyph atlas of its own.
    const int steps = static_cast<int>(std::floor(target / kHeightStep + 1e-3f));
    // The 1e-3 here and in the line above absorbs float error: 0.14 / 0.01 coming out a hair over
    // 14 would otherwise round up to 15.
    const int last = static_cast<int>(std::ceil(kMinLabelHeight / kHeightStep - 1e-3f));
    // Shifts in the order tried, downwards first because a positive drop is subtracted from y. The
    // search tries every shift at one height before it goes smaller, so size wins over a centred
    // label.
    static constexpr std::array<float, 7> kDrops = {0.0f, 0.02f, -0.02f, 0.04f, -0.04f, 0.06f, -0.06f};
    for (int n = steps; n >= last; --n) {
        const float h = static_cast<float>(n) * kHeightStep;
        for (float drop : kDrops) {
            // Other shapes have a label place of their own from the table, so they shrink there
            // and do not shift.
            if (!square && drop != 0) break;
            const engine::Vec2 c = at - engine::Vec2{0, drop};
            const FaceBox box = DigitBox(c, h, r.digits);
            if (Inside(out.outline, box, kEdgeMargin) && Clear(box, out.marks)) {
                out.labelAt = c;
                out.labelHeight = h;
                out.digits = box;
                return out;
            }
        }
    }
    // When no height fits, the digits are drawn at the smallest size in the preferred place
    // without a further check, so they may touch a mark or the edge.
    out.labelAt = at;
    out.labelHeight = kMinLabelHeight;
    out.digits = DigitBox(at, kMinLabelHeight, r.digits);
    return out;
}
