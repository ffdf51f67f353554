#pragma once
// One edge of a brick's splash outline: a line of points 0.1 apart between two corners whose
// inner points jump sideways every frame, so the edge crackles.

#include <vector>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"

class SplashLightningEffectItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetPosition(engine::Vec2 start, engine::Vec2 end);
    void Update(float dtSec) override;

    engine::LineShape* m_lineRenderer = nullptr;
    bool isParallel = false;
    engine::Vec2 m_direction;
    engine::Vec2 m_startPosi;
    engine::Vec2 m_endPosi;
    std::vector<engine::Vec2>* m_arrayLinePosi = nullptr;

private:
    unsigned m_noise = 0x9E3779B9u;
};
