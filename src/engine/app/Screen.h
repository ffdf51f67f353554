#pragma once
// The device's screen as the game sees it: size in pixels, dots per inch and the safe area
// (pixels, y from the bottom). The window fills it in; tests set it directly.

#include "engine/render/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr float kFallbackDpi = 160.0f;

    static int Width();
    static int Height();
    static float Dpi();
    // The full screen unless a notch or a rounded corner is known.
    static Rect SafeArea();

    static void SetSize(int widthPx, int heightPx);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect safePx);
    static void ClearSafeArea();
    static void Reset();
};

}  // namespace engine
