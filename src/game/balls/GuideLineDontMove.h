#pragma once
// Lays the aim guide out as dots along the path's pieces, an arrow at the start and a marker at
// each bounce. Dots and markers are pooled and only ever made when a path needs more than before.

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/balls/GuidePointData.h"

namespace Data {
struct LevelInPlay;
}

class GuideLineDontMove : public engine::Behaviour {
public:
    void Awake() override;
    // The level whose golden aim gives the dots their golden look; it outlives the guide.
    void SetPlay(const Data::LevelInPlay& play) { m_play = &play; }
    void SetPosition(const std::array<GuidePointData, 5>& points);

    std::size_t UsedDots() const { return m_listAim.size(); }
    std::size_t UsedMarkers() const { return m_listBigAim.size(); }
    std::size_t MadeDots() const { return m_listAim.size() + m_stackAim.size(); }
    const std::vector<engine::Node*>& Dots() const { return m_listAim; }
    const std::vector<engine::Node*>& Markers() const { return m_listBigAim; }
    engine::Node* Arrow() const { return m_objArrow; }

    float m_gap = 0.5f;
    engine::Node* m_objArrow = nullptr;

private:
    engine::Node* TakeDot();
    engine::Node* TakeMarker();
    engine::Node* MakeDot(const char* path, float size);
    void LayPiece(int i, engine::Vec2 a, engine::Vec2 b);
    bool OverBrick(engine::Vec2 p) const;

    const Data::LevelInPlay* m_play = nullptr;
    engine::Node* m_transHide = nullptr;
    engine::Node* m_transShow = nullptr;
    std::array<GuidePointData, 5> m_arrayPos{};
    std::vector<engine::Node*> m_stackAim;
    std::vector<engine::Node*> m_listAim;
    std::vector<engine::Node*> m_stackBigAim;
    std::vector<engine::Node*> m_listBigAim;
};
