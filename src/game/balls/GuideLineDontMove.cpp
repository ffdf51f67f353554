/*
 * Draws the aim path from five corner points using pooled sprites. SetPosition parks the nodes in
 * use under the inactive Hide node, then has LayPiece place an arrow or bounce marker and a run of
 * dots along each enabled piece. The take methods reuse a parked node before making a new one, and
 * the lists hold what is on show. Awake must run first, since it makes the parents and the arrow.
 */
#include "game/balls/GuideLineDontMove.h"

#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/render/Drawables.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/content/GameLayout.h"

using engine::Vec2;

namespace {
constexpr int kGuideOrder = 30;
}

void GuideLineDontMove::Awake() {
    engine::Node* node = GetNode();
    m_transHide = node->CreateChild("Hide");
    m_transHide->SetActive(false);
    m_transShow = node->CreateChild("Show");
    if (m_objArrow == nullptr) {
        m_objArrow = node->CreateChild("Arrow");
        auto* s = m_objArrow->AddBehaviour<engine::Sprite>();
        s->path = "guide/arrow";
        s->sizeWorld = {0.3f, 0.3f};
        s->sortingOrder = kGuideOrder + 1;
    }
    m_objArrow->SetActive(false);
}

engine::Node* GuideLineDontMove::MakeDot(const char* path, float size) {
    engine::Node* dot = m_transShow->CreateChild("Aim");
    auto* s = dot->AddBehaviour<engine::Sprite>();
    s->path = path;
    s->sizeWorld = {size, size};
    s->sortingOrder = kGuideOrder;
    return dot;
}

// The look is set on each take, not when the dot is made, because a reused dot may carry the
// golden or contrast picture and scale of an earlier path.
engine::Node* GuideLineDontMove::TakeDot() {
    engine::Node* dot = nullptr;
    if (m_stackAim.empty()) {
        dot = MakeDot("guide/dot", 0.15f);
    } else {
        dot = m_stackAim.back();
        m_stackAim.pop_back();
        dot->SetParent(m_transShow, false);
    }
    m_listAim.push_back(dot);
    const bool golden = m_play != nullptr && m_play->enableGoldenAim;
    const bool contrast = IngameMeta::Get().colorSafe();
    dot->GetBehaviour<engine::Sprite>()->path = golden     ? "guide/dot_golden"
                                                : contrast ? "guide/dot_contrast"
                                                           : "guide/dot";
    dot->SetLocalEulerAngles({});
    const float scale = contrast ? 1.3f : 1.0f;
    dot->SetLocalScale({scale, scale, 1});
    return dot;
}

engine::Node* GuideLineDontMove::TakeMarker() {
    engine::Node* marker = nullptr;
    if (m_stackBigAim.empty()) {
        marker = MakeDot("guide/bounce_marker", 0.14f);
        marker->GetBehaviour<engine::Sprite>()->sortingOrder = kGuideOrder + 1;
    } else {
        marker = m_stackBigAim.back();
        m_stackBigAim.pop_back();
        marker->SetParent(m_transShow, false);
    }
    m_listBigAim.push_back(marker);
    marker->SetLocalEulerAngles({});
    marker->SetLocalScale({2, 2, 1});
    return marker;
}

// Everything goes back to the pools before anything is laid, so a path no longer than the last one
// makes no nodes.
void GuideLineDontMove::SetPosition(const std::array<GuidePointData, 5>& points) {
    m_arrayPos = points;
    for (engine::Node* dot : m_listAim) {
        dot->SetParent(m_transHide, false);
        m_stackAim.push_back(dot);
    }
    m_listAim.clear();
    for (engine::Node* marker : m_listBigAim) {
        marker->SetParent(m_transHide, false);
        m_stackBigAim.push_back(marker);
    }
    m_listBigAim.clear();
    m_objArrow->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        // Piece i runs from point i to point i + 1 and is drawn when its end point is enabled; the
        // flag of point 0 is not read.
        if (!points[static_cast<std::size_t>(i + 1)].isEnable) continue;
        LayPiece(i, points[static_cast<std::size_t>(i)].pos.XY(), points[static_cast<std::size_t>(i + 1)].pos.XY());
    }
}

void GuideLineDontMove::LayPiece(int i, Vec2 a, Vec2 b) {
    const Vec2 u = (b - a).Normalized();
    const float length = (b - a).Length();
    if (i == 0) {
        m_objArrow->SetActive(true);
        m_objArrow->SetPosition({a + u * 0.05f, 700});
        // The arrow picture points up, hence the 90 degrees taken off: aiming straight up gives 90
        // - 90 = 0, aiming right gives -90.
        m_objArrow->SetRotationZ(engine::PortableAtan2(u.y, u.x) * engine::kRadToDeg - 90.0f);
    } else {
        TakeMarker()->SetPosition({a, 699});
    }
    // The piece's end gets no dot. With a gap of 0.5, a length of 1.2 gives dots at 0.5 and 1.0,
    // and a length of 1.0 gives just the one at 0.5. The gap must be above zero or the loop would
    // not end.
    for (int k = 1; length - static_cast<float>(k) * m_gap > 0; ++k) {
        const Vec2 at = a + u * (static_cast<float>(k) * m_gap);
        if (!OverBrick(at)) TakeDot()->SetPosition({at, 700});
    }
}

// A dot in a cell a brick holds would sit on its number: the path runs on under it unmarked.
bool GuideLineDontMove::OverBrick(Vec2 p) const {
    if (m_play == nullptr) return false;
    // Board cells are centred on whole multiples of the gap, so rounding finds the nearest: (2.4,
    // 3.6) falls in cell (2, 4).
    const Vec2 cell = (p - GameLayout::kBoardOrigin) / ConstData::blockGap;
    const int x = static_cast<int>(std::lround(cell.x)), y = static_cast<int>(std::lround(cell.y));
    const GameTileData* tile = m_play->board.Tile(x, y);
    return tile != nullptr && (tile->kind == TILE_KIND::Brick || tile->kind == TILE_KIND::BigBrick);
}
