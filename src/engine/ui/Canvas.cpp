#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

namespace engine {
namespace {

void LayoutNode(Node& node, const Rect& parent, Vec2 parentScale) {
    Rect rect = parent;
    Vec2 scale = parentScale;
    if (auto* layout = node.GetBehaviour<UiLayout>(); layout != nullptr && layout->Enabled()) layout->Arrange();
    if (auto* r = node.GetBehaviour<UiRect>()) {
        const Vec3 p = node.LocalPosition();
        const Vec3 s = node.LocalScale();
        r->Layout(r->safeArea ? Intersection(parent, Canvas::SafeBounds()) : parent, parentScale, {p.x, p.y},
                  {s.x, s.y});
        rect = r->Computed();
        scale = r->ComputedScale();
        // Rows come and go with the viewport, before the rows themselves are laid out.
        if (auto* view = node.GetBehaviour<UiScrollView>(); view != nullptr && view->IsActiveAndEnabled()) {
            view->Refresh(rect);
        }
    }
    for (const auto& c : node.Children()) {
        if (c->ActiveInHierarchy()) LayoutNode(*c, rect, scale);
    }
}

}  // namespace

float Canvas::Scale() {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return std::max(std::min(w / kReferenceWidth, h / kReferenceHeight), 1e-3f);
}

Rect Canvas::Bounds() {
    const float s = Scale();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Rect Canvas::SafeBounds() {
    const float s = Scale();
    const Rect safe = Screen::SafeArea();
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPx) {
    const float s = Scale();
    return {screenPx.x / s, (static_cast<float>(Screen::Height()) - screenPx.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) {
    const float s = Scale();
    return {canvas.x * s, static_cast<float>(Screen::Height()) - canvas.y * s};
}

void Canvas::Layout() {
    if (GetNode() == nullptr) return;
    const Rect bounds = Bounds();
    Node& root = *GetNode();
    if (auto* r = root.GetBehaviour<UiRect>()) {
        r->Layout(bounds, {1, 1}, {0, 0}, {1, 1});
        for (const auto& c : root.Children()) {
            if (c->ActiveInHierarchy()) LayoutNode(*c, r->Computed(), {1, 1});
        }
        return;
    }
    for (const auto& c : root.Children()) {
        if (c->ActiveInHierarchy()) LayoutNode(*c, bounds, {1, 1});
    }
}

}  // namespace engine
