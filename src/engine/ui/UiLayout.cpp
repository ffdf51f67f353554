#include "engine/ui/UiLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

float& Along(Vec2& v, UiLayout::Axis axis) { return axis == UiLayout::Axis::Row ? v.x : v.y; }

// A child the layout places: shown, with a rectangle.
UiRect* Placed(const Node& child) { return child.ActiveSelf() ? child.GetBehaviour<UiRect>() : nullptr; }

}  // namespace

// Two passes over the children, no list: it runs every frame for every layout on screen.
void UiLayout::Arrange() {
    if (GetNode() == nullptr) return;
    int count = 0;
    float total = 0.0f;
    for (const auto& c : GetNode()->Children()) {
        UiRect* rect = Placed(*c);
        if (rect == nullptr) continue;
        // A nested fitted layout knows its size only once arranged.
        if (auto* inner = c->GetBehaviour<UiLayout>(); inner != nullptr && inner->Enabled() && inner->fit) {
            inner->Arrange();
        }
        total += Along(rect->sizeDelta, axis) + (count > 0 ? spacing : 0.0f);
        ++count;
    }
    if (count > 0) total += 2.0f * padding;
    if (fit) {
        if (auto* own = GetNode()->GetBehaviour<UiRect>()) Along(own->sizeDelta, axis) = total;
    }
    // A column's first child is at the top, where y is highest.
    const float sign = axis == Axis::Row ? 1.0f : -1.0f;
    float at = -total / 2.0f + padding;
    for (const auto& c : GetNode()->Children()) {
        UiRect* rect = Placed(*c);
        if (rect == nullptr) continue;
        const float size = Along(rect->sizeDelta, axis);
        Along(rect->anchorMin, axis) = 0.5f;
        Along(rect->anchorMax, axis) = 0.5f;
        Along(rect->pivot, axis) = 0.5f;
        Along(rect->anchoredPosition, axis) = sign * (at + size / 2.0f);
        at += size + spacing;
    }
}

}  // namespace engine
