#pragma once
// A widget that reacts to touches. The event system offers a press to the touched node and then
// its ancestors; hooks return true when they take it. A drag past the threshold goes to the
// nearest ancestor that accepts drags (a scroll view), and the press is cancelled.

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct UiPointer {
    int id = 0;
    Vec2 canvas;    // canvas units
    Vec2 screenPx;  // pixels, y down
    Vec2 pressCanvas;
};

class UiPointerTarget : public Behaviour {
public:
    bool interactable = true;

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    virtual bool OnPointerDown(const UiPointer& p) { return false; }
    // `over`: the pointer was released over this widget.
    virtual void OnPointerUp(const UiPointer& p, bool over) {}
    virtual void OnPointerCancel() {}
    virtual bool AcceptsDrag() const { return false; }
    // A drag acceptor hears of every press on it or inside it, whoever takes the press.
    virtual void OnPressWithin(const UiPointer& p) {}
    virtual void OnBeginDrag(const UiPointer& p) {}
    virtual void OnDrag(const UiPointer& p, Vec2 deltaCanvas) {}
    virtual void OnEndDrag(const UiPointer& p) {}
};

}  // namespace engine
