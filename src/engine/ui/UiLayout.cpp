#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

float& Along(Vec2& v, UiLayout::Axis axis) { return axis == UiLayout::Axis::Row ? v.x : v.y; }

}  // namespace

void UiLayout::Arrange() {
    if (GetNode() == nullptr) return;
    std::vector<UiRect*> shown;
    float total = 2.0f * padding;
    for (const auto& c : GetNode()->Children()) {
        auto* rect = c->GetBehaviour<UiRect>();
        if (!c->ActiveSelf() || rect == nullptr) continue;
        // A nested fitted layout knows its size only once arranged.
        if (auto* inner = c->GetBehaviour<UiLayout>(); inner != nullptr && inner->Enabled() && inner->fit) {
            inner->Arrange();
        }
        if (!shown.empty()) total += spacing;
        total += Along(rect->sizeDelta, axis);
        shown.push_back(rect);
    }
    if (shown.empty()) total = 0.0f;
    if (fit) {
        if (auto* own = GetNode()->GetBehaviour<UiRect>()) Along(own->sizeDelta, axis) = total;
    }
    // A column's first child is at the top, where y is highest.
    const float sign = axis == Axis::Row ? 1.0f : -1.0f;
    float at = -total / 2.0f + padding;
    for (UiRect* rect : shown) {
        const float size = Along(rect->sizeDelta, axis);
        Along(rect->anchorMin, axis) = 0.5f;
        Along(rect->anchorMax, axis) = 0.5f;
        Along(rect->pivot, axis) = 0.5f;
        Along(rect->anchoredPosition, axis) = sign * (at + size / 2.0f);
        at += size + spacing;
    }
}

}  // namespace engine
