/*
 * Draws a jittering line between two corners: SetPosition lays out evenly spaced points, and
 * Update shifts the inner ones sideways while both ends stay fixed so that edges meet.
 */
#include "game/board/SplashLightningEffectItem.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kJitter = 0.05f;
}  // namespace

void SplashLightningEffectItem::Awake() {
    m_lineRenderer = GetNode()->GetBehaviour<engine::LineShape>();
    if (m_lineRenderer == nullptr) m_lineRenderer = GetNode()->AddBehaviour<engine::LineShape>();
    m_lineRenderer->worldSpace = false;
    m_lineRenderer->widthWorld = 0.05f;
    m_lineRenderer->color = engine::Color::Hex(0xff9cf2);
    m_lineRenderer->sortingOrder = 35;
    // Points at the line shape's own vector, so writing through it changes the drawn line without
    // a copy back.
    m_arrayLinePosi = &m_lineRenderer->points;
}

void SplashLightningEffectItem::SetPosition(engine::Vec2 start, engine::Vec2 end) {
    // SetPosition may run before Awake, and the points pointer must be set before it is used.
    if (m_lineRenderer == nullptr) Awake();
    m_startPosi = start;
    m_endPosi = end;
    m_direction = (end - start).Normalized();
    isParallel = std::fabs(m_direction.y) < 1e-6f;
    // A length of 0.65 gives floor(6.5) + 1 = 7 points; the last is then moved to the end, so the
    // final gap is 0.15. At least two points remain even for a zero length.
    const auto count = static_cast<std::size_t>(std::floor((end - start).Length() / kStep)) + 1;
    m_arrayLinePosi->assign(std::max<std::size_t>(count, 2), start);
    m_arrayLinePosi->back() = end;
    for (std::size_t k = 1; k + 1 < m_arrayLinePosi->size(); ++k) {
        (*m_arrayLinePosi)[k] = start + m_direction * (kStep * static_cast<float>(k));
    }
}

void SplashLightningEffectItem::Update(float dtSec) {
    if (m_arrayLinePosi == nullptr || m_arrayLinePosi->size() < 3) return;
    const engine::Vec2 side{m_direction.y, -m_direction.x};
    for (std::size_t k = 1; k + 1 < m_arrayLinePosi->size(); ++k) {
        m_noise = m_noise * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give 0 up to just under 1, scaled to -0.05..0.05. The
        // offset starts from the straight line each time, so it does not build up.
        const float r = (static_cast<float>(m_noise >> 8) / 16777216.0f * 2.0f - 1.0f) * kJitter;
        (*m_arrayLinePosi)[k] = m_startPosi + m_direction * (kStep * static_cast<float>(k)) + side * r;
    }
}
