#pragma once
// Routes pointers to the interface: the topmost touch target under the finger wins (canvases by
// sort order, then tree order, last drawn first). A button or toggle smaller than a thumb answers
// in an area grown to 48 dp around its picture, when nothing above it or under the finger takes
// the press. A press goes to the first widget from that node up that takes it; a drag past the
// threshold goes to the nearest scroll view and cancels the press.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;
class UiPointerTarget;

// Canvas units per density-independent pixel, on a phone 360 dp wide.
constexpr float kCanvasUnitsPerDp = 720.0f / 360.0f;
constexpr float kMinTouchDp = 48.0f;

// Buttons and toggles: what a player taps.
bool IsTapTarget(const Node& node);
// The area a tap target answers in, in canvas units: its rectangle grown to at least 48 dp each
// way about its centre.
Rect TouchArea(const Rect& picture);

// A tap target as the window shows it: the node names from its canvas down (a name that siblings
// share with its place among them, "Card[1]"), its picture in screen pixels, and whether a tap at its centre reaches it
// (nothing drawn over it takes the tap).
struct TapTargetInfo {
    std::string path;
    Rect screenPx;
    bool reachable = false;
};

class UiEventSystem {
public:
    static UiEventSystem& Get();

    int dragThresholdPx = 10;

    // Each returns true when the interface took the pointer (it must not reach the world).
    bool PointerDown(int id, Vec2 screenPx);
    bool PointerMove(int id, Vec2 screenPx);
    bool PointerUp(int id, Vec2 screenPx);
    void CancelAll();

    // The topmost touch target under a point in screen pixels, or null (lays canvases out first).
    Node* HitTest(Vec2 screenPx) const;
    bool IsPointerOverUi(Vec2 screenPx) const { return HitTest(screenPx) != nullptr; }
    // Every tap target on screen, canvases in drawing order: a development build reports them so
    // the window checks find buttons by name wherever the layout puts them.
    std::vector<TapTargetInfo> TapTargets() const;

    void Reset();

private:
    struct Press {
        NodeRef hit;
        UiPointerTarget* target = nullptr;
        NodeRef targetNode;
        UiPointerTarget* dragTarget = nullptr;
        NodeRef dragNode;
        Vec2 startPx;
        Vec2 lastCanvas;
        Vec2 pressCanvas;
        bool dragging = false;
    };

    std::map<int, Press> m_presses;
};

}  // namespace engine
