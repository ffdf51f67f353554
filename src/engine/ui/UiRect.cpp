#include "engine/ui/UiRect.h"

namespace engine {

void UiRect::Layout(const Rect& parent, Vec2 parentScale, Vec2 offset, Vec2 localScale) {
    const Vec2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vec2 size{hi.x - lo.x + sizeDelta.x * parentScale.x, hi.y - lo.y + sizeDelta.y * parentScale.y};
    const Vec2 anchorRef{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    const Vec2 pivotPos{anchorRef.x + (anchoredPosition.x + offset.x) * parentScale.x,
                        anchorRef.y + (anchoredPosition.y + offset.y) * parentScale.y};
    // The node's own scale grows or shrinks it about its pivot (popup animations).
    size = {size.x * localScale.x, size.y * localScale.y};
    m_rect = {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
    m_scale = {parentScale.x * localScale.x, parentScale.y * localScale.y};
}

}  // namespace engine
