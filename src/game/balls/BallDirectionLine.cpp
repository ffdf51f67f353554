#include "game/balls/BallDirectionLine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "game/balls/GuideLineDontMove.h"
#include "game/level/IngameData.h"

using engine::Vec2;

namespace {
constexpr float kGuideCastLength = 8.0f;
constexpr float kMissLength = 2.0f;
constexpr float kFinalPieceLength = 1.0f;
constexpr float kBounceMargin = 0.1f;
constexpr float kStartClearance = 0.3f;
}  // namespace

void BallDirectionLine::ChangeDistance() {
    if (m_world == nullptr) return;
    m_maskLayers = m_world->LayerBit("wall") | m_world->LayerBit("end");
    m_curveCount = 1;
    if (m_play != nullptr && m_play->enableGoldenAim) {
        m_maskLayers |= m_world->LayerBit("block");
        m_curveCount = 3;
    }
}

void BallDirectionLine::SetRadius(int radius) {
    m_radius = static_cast<float>(radius) / 100.0f;
    m_isChange = true;
}

void BallDirectionLine::SetDirectionPosition(Vec2 direction, bool isGuide) {
    m_isGuide = isGuide;
    if ((direction - m_direction).LengthSquared() < 1e-10f) return;
    m_direction = direction;
    m_isChange = true;
}

void BallDirectionLine::Update(float dtSec) {
    if (m_isChange) Trace();
}

void BallDirectionLine::AddPoint(Vec2 p) {
    if (m_arrayIndex >= static_cast<int>(m_arrayPoints.size())) return;
    m_arrayPoints[static_cast<std::size_t>(m_arrayIndex++)] = GuidePointData(p);
}

void BallDirectionLine::Trace() {
    m_isChange = false;
    m_arrayPoints.fill(GuidePointData(false));
    m_arrayIndex = 0;
    const Vec2 origin = GetNode() != nullptr ? GetNode()->Position().XY() : Vec2{};
    AddPoint(origin);
    if (m_world != nullptr) ShowRaycast(origin, m_direction.Normalized(), m_distance, 0);
    SetGuideLine();
}

void BallDirectionLine::ShowRaycast(Vec2 origin, Vec2 direction, float distance, int n) {
    const float length = m_isGuide ? kGuideCastLength : (n < m_curveCount ? distance : kFinalPieceLength);
    const auto hit = m_world->CircleCast(origin, m_radius, direction, length, m_maskLayers);
    if (!hit) {
        AddPoint(origin + direction * (m_isGuide ? kGuideCastLength : kMissLength));
        return;
    }
    const Vec2 centre = GetBallPosi(origin, direction, hit->point, length);
    AddPoint(centre);
    const engine::physics::ColliderDef* collider = m_world->Collider(hit->collider);
    const bool bounces = collider != nullptr && (collider->layer == "wall" || collider->layer == "block");
    const float remaining = length - (centre - origin).Length() - kBounceMargin;
    if (n < m_curveCount && bounces && remaining > 0 && !m_isGuide) {
        const Vec2 reflected = (direction - hit->normal * (2.0f * engine::Dot(direction, hit->normal))).Normalized();
        ShowRaycast(centre, reflected, remaining, n + 1);
    }
}

void BallDirectionLine::SetGuideLine() {
    if (m_arrayPoints[1].isEnable) {
        const Vec2 a = m_arrayPoints[0].pos.XY();
        const Vec2 toward = (m_arrayPoints[1].pos.XY() - a).Normalized();
        m_arrayPoints[0] = GuidePointData(a + toward * kStartClearance);
    }
    if (m_guideLineDontMove != nullptr) m_guideLineDontMove->SetPosition(m_arrayPoints);
}

Vec2 BallDirectionLine::GetShortestPosi(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float len2 = ab.LengthSquared();
    if (len2 <= 0.0f) return p;
    const float t = std::clamp(engine::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

Vec2 BallDirectionLine::GetBallPosi(Vec2 start, Vec2 direction, Vec2 p, float length) const {
    const Vec2 s = GetShortestPosi(start, start + direction * length, p);
    const float d = (p - s).Length();
    return s - direction * std::sqrt(std::max(0.0f, m_radius * m_radius - d * d));
}
