#pragma once
// The aim guide's path: circle casts as wide as a ball from the launch point, bouncing off walls
// (and bricks with the golden aim), handed as corner points to the dot layout. Traced at most
// once per frame, and only after the direction, radius or mode changed.

#include <array>

#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "game/balls/GuidePointData.h"

class GuideLineDontMove;
namespace Data {
struct LevelInPlay;
}

class BallDirectionLine : public engine::Behaviour {
public:
    void SetWorld(engine::physics::PhysicsWorld* world) { m_world = world; }
    // The level whose golden aim bends the path round bricks; it outlives the line.
    void SetPlay(const Data::LevelInPlay& play) { m_play = &play; }

    void ChangeDistance();
    void SetRadius(int radius);
    void SetDirectionPosition(engine::Vec2 direction, bool isGuide);
    void Update(float dtSec) override;

    // Traces the path now (the frame update does this after a change).
    void Trace();
    // The ball's centre when a cast along `direction` from `start` of length `length` touches `p`.
    engine::Vec2 GetBallPosi(engine::Vec2 start, engine::Vec2 direction, engine::Vec2 p, float length) const;
    static engine::Vec2 GetShortestPosi(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);

    const std::array<GuidePointData, 5>& Points() const { return m_arrayPoints; }
    int PointCount() const { return m_arrayIndex; }
    engine::Vec2 Direction() const { return m_direction; }
    float Radius() const { return m_radius; }
    int CurveCount() const { return m_curveCount; }
    bool IsChanged() const { return m_isChange; }

    GuideLineDontMove* m_guideLineDontMove = nullptr;
    float m_distance = 14.0f;

private:
    void AddPoint(engine::Vec2 p);
    void ShowRaycast(engine::Vec2 origin, engine::Vec2 direction, float distance, int n);
    void SetGuideLine();

    engine::physics::PhysicsWorld* m_world = nullptr;
    const Data::LevelInPlay* m_play = nullptr;
    std::array<GuidePointData, 5> m_arrayPoints{};
    int m_arrayIndex = 0;
    engine::Vec2 m_direction{0, 1};
    float m_radius = 0.11f;
    engine::physics::LayerMask m_maskLayers = 0;
    bool m_isChange = false;
    bool m_isGuide = false;
    int m_curveCount = 1;
};
