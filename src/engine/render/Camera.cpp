#include "engine/render/Camera.h"

namespace engine {

Camera& Camera::Main() {
    static Camera instance;
    return instance;
}

void Camera::SetViewport(int widthPx, int heightPx) {
    m_widthPx = widthPx > 0 ? widthPx : 1;
    m_heightPx = heightPx > 0 ? heightPx : 1;
}

float Camera::PixelsPerUnit() const {
    const float ortho = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return static_cast<float>(m_heightPx) / (2.0f * ortho);
}

Vec2 Camera::VisibleSize() const {
    const float ppu = PixelsPerUnit();
    return {static_cast<float>(m_widthPx) / ppu, static_cast<float>(m_heightPx) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - center.x) * ppu + static_cast<float>(m_widthPx) * 0.5f,
            static_cast<float>(m_heightPx) * 0.5f - (world.y - center.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPx) const {
    const float ppu = PixelsPerUnit();
    return {(screenPx.x - static_cast<float>(m_widthPx) * 0.5f) / ppu + center.x,
            (static_cast<float>(m_heightPx) * 0.5f - screenPx.y) / ppu + center.y};
}

void Camera::Reset() { *this = Camera{}; }

}  // namespace engine
