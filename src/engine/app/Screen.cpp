#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = Screen::kFallbackDpi;
    bool hasSafeArea = false;
    Rect safe;
    Screen::Insets insets;
};

ScreenState& State() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    if (s.hasSafeArea) return s.safe;
    const Screen::Insets& in = s.insets;
    return {static_cast<float>(in.left), static_cast<float>(in.bottom),
            static_cast<float>(std::max(s.width - in.left - in.right, 1)),
            static_cast<float>(std::max(s.height - in.top - in.bottom, 1))};
}

void Screen::SetSize(int widthPx, int heightPx) {
    State().width = widthPx > 0 ? widthPx : 1;
    State().height = heightPx > 0 ? heightPx : 1;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 1.0f ? dpi : kFallbackDpi; }

void Screen::SetSafeArea(Rect safePx) {
    State().hasSafeArea = true;
    State().safe = safePx;
}

void Screen::SetSafeInsets(Insets insetsPx) { State().insets = insetsPx; }

void Screen::ClearSafeArea() {
    State().hasSafeArea = false;
    State().insets = {};
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
