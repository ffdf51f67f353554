#pragma once
// The main camera: an orthographic view in world units (y up) onto a viewport in pixels (y down).
// Orthographic size is half the visible height.

#include "engine/core/Vec.h"

namespace engine {

class Camera {
public:
    static Camera& Main();

    float orthographicSize = 6.4f;
    Vec2 center{0.0f, 0.0f};
    Color background = Color::Hex(0x10131c);

    void SetViewport(int widthPx, int heightPx);
    int ViewportWidth() const { return m_widthPx; }
    int ViewportHeight() const { return m_heightPx; }

    float PixelsPerUnit() const;
    Vec2 VisibleSize() const;  // world units
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screenPx) const;

    void Reset();

private:
    int m_widthPx = 720;
    int m_heightPx = 1280;
};

}  // namespace engine
