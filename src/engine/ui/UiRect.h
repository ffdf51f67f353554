#pragma once
// Where an interface node sits: anchors in its parent's rectangle, a pivot, a position and a size
// in canvas units (y up). The canvas lays every rectangle out once per frame before drawing.

#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class UiRect : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    // Children outside this rectangle are neither drawn nor touched (scroll views).
    bool clipChildren = false;
    // Anchored inside the part of the parent the screen's safe area leaves (clear of a notch
    // and a gesture bar): top bars, close buttons, the bottom row.
    bool safeArea = false;

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent exactly.
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    // Results of the last layout: the rectangle in canvas units and the accumulated scale.
    const Rect& Computed() const { return m_rect; }
    Vec2 ComputedScale() const { return m_scale; }

    // Lays this rectangle out inside `parent`; `offset` is the node's local position.
    void Layout(const Rect& parent, Vec2 parentScale, Vec2 offset, Vec2 localScale);

private:
    Rect m_rect;
    Vec2 m_scale{1.0f, 1.0f};
};

}  // namespace engine
