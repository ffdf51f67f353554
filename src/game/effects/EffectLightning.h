#pragma once
// The bolts of a lightning brick: one bolt from the brick to each struck brick, crackling while
// shown and hidden 0.4 s after the last show.

#include <vector>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/level/GameTileData.h"

class EffectLightning : public engine::Behaviour {
public:
    static constexpr int kBoltCount = 8;
    static EffectLightning* Create(engine::Node& parent);

    void Init();
    void ShowEffect(int x, int y, const std::vector<const GameBrickData*>& targets);
    void HideEffect();
    void Update(float dtSec) override;
    int ShownBolts() const;

    std::vector<engine::Node*> m_arrayLightning;
    std::vector<engine::Node*> m_arrayStart;
    std::vector<engine::Node*> m_arrayEnd;

private:
    engine::Sequence HideLater();
    void Crackle(std::size_t i);

    engine::SequenceHandle m_coroutineEffect;
    unsigned m_noise = 0x2545F491u;
};
