#pragma once
// The crackling outline of a brick while the splash skill is on: one edge item per side of the
// brick's shape, pushed out to the brick's size in cells.

#include <vector>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"

class SplashLightningEffectItem;

class SplashLightningEffect : public engine::Behaviour {
public:
    // Corner points of the shape in a one-cell brick's local units, and the brick's size in cells.
    void SetData(const std::vector<engine::Vec2>& points, int width, int height);
    const std::vector<SplashLightningEffectItem*>& Items() const { return m_arrayEffectItems; }

private:
    std::vector<SplashLightningEffectItem*> m_arrayEffectItems;
};
