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
    // Insets in pixels from each edge (a notch, a gesture bar) that hold whatever the screen's size.
    struct Insets {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
        bool operator==(const Insets&) const = default;
    };
    static void SetSafeInsets(Insets insetsPx);

    static void SetSize(int widthPx, int heightPx);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect safePx);
    static void ClearSafeArea();
    static void Reset();
};

}  // namespace engine
