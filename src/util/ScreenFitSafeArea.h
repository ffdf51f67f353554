#pragma once
// SafeArea: anchors its interface panel to the screen's safe area, so nothing sits under a notch
// or a rounded corner. Re-checked three frames after focus returns or the app comes back.
// DGSafeAreaUI: the same anchoring, once at start, and only when the safe area has a bottom inset.

#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class UiRect;
}

class SafeArea : public engine::Behaviour {
public:
    static constexpr int kFramesAfterResume = 3;

    engine::UiRect* Panel = nullptr;
    engine::Rect LastSafeArea;

    // Anchors a panel to a safe rectangle (pixels, y from the bottom) of a screen.
    static void ApplyAnchors(engine::UiRect& panel, const engine::Rect& safe, int screenWidthPx, int screenHeightPx);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    engine::Sequence RefreshLater();
    engine::Subscription m_focus;
    engine::Subscription m_foreground;
    engine::SequenceHandle m_pending;
};

class DGSafeAreaUI : public engine::Behaviour {
public:
    void Start() override;
};
