#include "util/ScreenFitSafeArea.h"

#include "engine/app/AppEvents.h"
#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

void SafeArea::ApplyAnchors(engine::UiRect& panel, const engine::Rect& safe, int screenWidthPx, int screenHeightPx) {
    const float w = static_cast<float>(screenWidthPx > 0 ? screenWidthPx : 1);
    const float h = static_cast<float>(screenHeightPx > 0 ? screenHeightPx : 1);
    panel.SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

void SafeArea::Awake() {
    Panel = GetNode()->GetBehaviour<engine::UiRect>();
    Refresh();
}

void SafeArea::OnEnable() {
    const auto later = [this] {
        m_pending.Stop();
        m_pending = StartSequence(RefreshLater());
    };
    m_focus = engine::Subscription(engine::AppEvents::FocusGained(), later);
    m_foreground = engine::Subscription(engine::AppEvents::EnteredForeground(), later);
}

void SafeArea::OnDisable() {
    m_focus.Reset();
    m_foreground.Reset();
}

engine::Sequence SafeArea::RefreshLater() {
    for (int i = 0; i < kFramesAfterResume; ++i) {
        co_await engine::NextFrame();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const engine::Rect safe = engine::Screen::SafeArea();
    if (safe == LastSafeArea || Panel == nullptr) return;
    LastSafeArea = safe;
    ApplyAnchors(*Panel, safe, engine::Screen::Width(), engine::Screen::Height());
}

void DGSafeAreaUI::Start() {
    const engine::Rect safe = engine::Screen::SafeArea();
    auto* rect = GetNode()->GetBehaviour<engine::UiRect>();
    if (safe.y == 0.0f || rect == nullptr) return;
    SafeArea::ApplyAnchors(*rect, safe, engine::Screen::Width(), engine::Screen::Height());
}
