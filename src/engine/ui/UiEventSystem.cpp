#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiToggle.h"

namespace engine {
namespace {

bool IsTouchTarget(const Node& node, Vec2 p) {
    const auto* rect = node.GetBehaviour<UiRect>();
    if (rect == nullptr || !rect->Computed().Contains(p)) return false;
    for (const auto& b : node.Behaviours()) {
        const auto* g = dynamic_cast<const UiGraphic*>(b.get());
        if (g != nullptr && g->touchTarget && g->IsActiveAndEnabled()) return CanvasGroup::On(&node).blocksTouches;
    }
    return false;
}

// A tap target near the finger whose own picture missed it, and how far it missed.
struct NearTarget {
    Node* node = nullptr;
    float distance = 0.0f;
};

float DistanceOutside(const Rect& r, Vec2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - r.XMax()});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - r.YMax()});
    return std::sqrt(dx * dx + dy * dy);
}

// Last drawn first: children from the last, then the node itself. Tap targets met before the
// exact hit are drawn above it; the nearest whose grown area holds the point is kept.
Node* HitNode(Node& node, Vec2 p, NearTarget& near) {
    if (!node.ActiveInHierarchy()) return nullptr;
    const auto* rect = node.GetBehaviour<UiRect>();
    const bool clipped = rect != nullptr && rect->clipChildren && !rect->Computed().Contains(p);
    if (!clipped) {
        const auto& children = node.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (Node* hit = HitNode(**it, p, near)) return hit;
        }
    }
    if (IsTouchTarget(node, p)) return &node;
    if (rect != nullptr && IsTapTarget(node) && TouchArea(rect->Computed()).Contains(p) &&
        CanvasGroup::On(&node).blocksTouches) {
        const float d = DistanceOutside(rect->Computed(), p);
        if (near.node == nullptr || d < near.distance) near = {&node, d};
    }
    return nullptr;
}

bool WithinTapTarget(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->Parent()) {
        if (IsTapTarget(*n)) return true;
    }
    return false;
}

}  // namespace

bool IsTapTarget(const Node& node) {
    for (const auto& b : node.Behaviours()) {
        const auto* t = dynamic_cast<const UiPointerTarget*>(b.get());
        if (t == nullptr || !t->IsActiveAndEnabled() || !t->IsInteractable()) continue;
        if (dynamic_cast<const UiButton*>(t) != nullptr || dynamic_cast<const UiToggle*>(t) != nullptr) return true;
    }
    return false;
}

Rect TouchArea(const Rect& picture) {
    const float least = kMinTouchDp * kCanvasUnitsPerDp;
    const float w = std::max(picture.width, least);
    const float h = std::max(picture.height, least);
    const Vec2 c = picture.Center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

namespace {

UiPointerTarget* FindUp(Node* from, bool wantDrag, const UiPointer& p, Node** owner) {
    for (Node* n = from; n != nullptr; n = n->Parent()) {
        for (const auto& b : n->Behaviours()) {
            auto* t = dynamic_cast<UiPointerTarget*>(b.get());
            if (t == nullptr || !t->IsActiveAndEnabled()) continue;
            const bool takes = wantDrag ? (t->AcceptsDrag() && t->IsInteractable()) : t->OnPointerDown(p);
            if (takes) {
                *owner = n;
                return t;
            }
        }
    }
    return nullptr;
}

bool IsWithin(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n != nullptr; n = n->Parent()) {
        if (n == ancestor) return true;
    }
    return false;
}

}  // namespace

UiEventSystem& UiEventSystem::Get() {
    static UiEventSystem instance;
    return instance;
}

Node* UiEventSystem::HitTest(Vec2 screenPx) const {
    std::vector<Canvas*> canvases;
    DrawList::CollectCanvases(canvases);
    const Vec2 p = Canvas::ScreenToCanvas(screenPx);
    NearTarget near;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->Layout();
        if (Node* hit = HitNode(*(*it)->GetNode(), p, near)) {
            // A panel or backdrop under the finger gives way to a small button just beside it.
            return near.node != nullptr && !WithinTapTarget(hit) ? near.node : hit;
        }
    }
    return near.node;
}

namespace {

void CollectTapTargets(const Node& node, const std::string& path,
                       std::vector<std::pair<const Node*, std::string>>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (IsTapTarget(node) && node.GetBehaviour<UiRect>() != nullptr) out.emplace_back(&node, path);
    // Siblings of one name (the cards of a list) are told apart by their place among them: "Card[2]".
    std::map<std::string, int> seen;
    for (const auto& c : node.Children()) {
        const auto same = std::count_if(node.Children().begin(), node.Children().end(),
                                        [&c](const auto& other) { return other->Name() == c->Name(); });
        const int place = seen[c->Name()]++;
        const std::string name = same > 1 ? c->Name() + "[" + std::to_string(place) + "]" : c->Name();
        CollectTapTargets(*c, path + "/" + name, out);
    }
}

}  // namespace

std::vector<TapTargetInfo> UiEventSystem::TapTargets() const {
    std::vector<Canvas*> canvases;
    DrawList::CollectCanvases(canvases);
    std::vector<std::pair<const Node*, std::string>> found;
    for (Canvas* canvas : canvases) {
        canvas->Layout();
        CollectTapTargets(*canvas->GetNode(), canvas->GetNode()->Name(), found);
    }
    std::vector<TapTargetInfo> out;
    for (const auto& [node, path] : found) {
        const Rect r = node->GetBehaviour<UiRect>()->Computed();
        const Vec2 a = Canvas::CanvasToScreen({r.x, r.y});
        const Vec2 b = Canvas::CanvasToScreen({r.XMax(), r.YMax()});
        const Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        const Node* hit = HitTest(px.Center());
        out.push_back({path, px, hit != nullptr && IsWithin(hit, node)});
    }
    return out;
}

bool UiEventSystem::PointerDown(int id, Vec2 screenPx) {
    m_presses.erase(id);
    Node* hit = HitTest(screenPx);
    if (hit == nullptr) return false;
    Press press;
    press.hit = hit;
    press.startPx = screenPx;
    press.pressCanvas = press.lastCanvas = Canvas::ScreenToCanvas(screenPx);
    const UiPointer pointer{id, press.lastCanvas, screenPx, press.pressCanvas};
    Node* owner = nullptr;
    press.target = FindUp(hit, false, pointer, &owner);
    press.targetNode = owner;
    owner = nullptr;
    press.dragTarget = FindUp(hit, true, pointer, &owner);
    press.dragNode = owner;
    if (press.dragTarget != nullptr) press.dragTarget->OnPressWithin(pointer);
    m_presses[id] = press;
    return true;
}

bool UiEventSystem::PointerMove(int id, Vec2 screenPx) {
    auto it = m_presses.find(id);
    if (it == m_presses.end()) return false;
    Press& press = it->second;
    const Vec2 canvas = Canvas::ScreenToCanvas(screenPx);
    const UiPointer pointer{id, canvas, screenPx, press.pressCanvas};
    if (!press.dragging && press.dragNode && Distance(screenPx, press.startPx) >= static_cast<float>(dragThresholdPx)) {
        press.dragging = true;
        if (press.target != nullptr && press.targetNode) press.target->OnPointerCancel();
        press.target = nullptr;
        press.dragTarget->OnBeginDrag(pointer);
        // The drag starts where the finger is now: no jump by the threshold's distance.
    } else if (press.dragging && press.dragNode) {
        press.dragTarget->OnDrag(pointer, canvas - press.lastCanvas);
    }
    press.lastCanvas = canvas;
    return true;
}

bool UiEventSystem::PointerUp(int id, Vec2 screenPx) {
    auto it = m_presses.find(id);
    if (it == m_presses.end()) return false;
    const Press press = it->second;
    m_presses.erase(it);
    const Vec2 canvas = Canvas::ScreenToCanvas(screenPx);
    const UiPointer pointer{id, canvas, screenPx, press.pressCanvas};
    if (press.dragging) {
        if (press.dragNode) press.dragTarget->OnEndDrag(pointer);
        return true;
    }
    if (press.target != nullptr && press.targetNode) {
        const Node* under = HitTest(screenPx);
        press.target->OnPointerUp(pointer, under != nullptr && IsWithin(under, press.targetNode.Get()));
    }
    return true;
}

void UiEventSystem::CancelAll() {
    for (auto& [id, press] : m_presses) {
        if (press.target != nullptr && press.targetNode) press.target->OnPointerCancel();
        if (press.dragging && press.dragNode)
            press.dragTarget->OnEndDrag({id, press.lastCanvas, {}, press.pressCanvas});
    }
    m_presses.clear();
}

void UiEventSystem::Reset() {
    m_presses.clear();
    dragThresholdPx = 10;
}

}  // namespace engine
