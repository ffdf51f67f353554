#pragma once
// The bought hint drawn over the board: faint dots along the expert's path, in world units. It
// only draws; it goes away by itself once the aim is over or the player touches the board.

#include <functional>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace Data {
struct LevelInPlay;
}
class TouchManager;

class HintGuide : public engine::Behaviour {
public:
    static constexpr float kGapWorld = 0.35f;
    static constexpr float kDotSizeWorld = 0.13f;
    static constexpr float kDotAlpha = 0.45f;  // a ghost, so the player's own guide reads over it
    static constexpr int kSortingOrder = 29;   // under the player's guide, over the bricks

    // What tells it that the aim is over; both outlive the guide (the game scene owns them).
    void SetSources(const Data::LevelInPlay* play, const TouchManager* touch);
    // Told once each time the dots go, whoever took them away.
    void SetOnHidden(std::function<void()> onHidden) { m_onHidden = std::move(onHidden); }
    // Lays dots along `path` (launch point, then each bounce) and shows them.
    void Show(const std::vector<engine::Vec2>& path);
    void Hide();
    bool IsShown() const { return !m_path.empty(); }
    const std::vector<engine::Vec2>& Path() const { return m_path; }
    const std::vector<engine::Node*>& Dots() const { return m_dots; }

    void Update(float dtSec) override;

private:
    engine::Node* TakeDot();
    void Clear();

    const Data::LevelInPlay* m_play = nullptr;
    const TouchManager* m_touch = nullptr;
    std::vector<engine::Vec2> m_path;
    std::vector<engine::Node*> m_dots;
    std::vector<engine::Node*> m_spareDots;
    std::function<void()> m_onHidden;
};
