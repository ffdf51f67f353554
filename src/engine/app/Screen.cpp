#include "engine/app/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = Screen::kFallbackDpi;
    bool hasSafeArea = false;
    Rect safe;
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
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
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

void Screen::ClearSafeArea() { State().hasSafeArea = false; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
