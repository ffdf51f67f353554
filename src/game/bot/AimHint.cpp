#include "game/bot/AimHint.h"

#include "engine/core/Random.h"
#include "game/bot/ShotChooser.h"
#include "game/scene/GameManager.h"

// The hint keeps the full search: the expert now plays with a person's steady hand instead.
AimHint ComputeAimHint(const GameManager& game) {
    AimHint hint;
    engine::physics::PhysicsWorld* world = game.HintWorld();
    if (world == nullptr) return hint;
    const engine::Vec2 start = game.LaunchPoint().XY();
    engine::Random draws = engine::Random::Game();
    hint.direction = ShotChooser::ChooseDirection(*world, AutoPlayerSkill::Search(), start, draws);
    hint.path = ShotChooser::TracePath(*world, start, hint.direction, AimHint::kBounces, AimHint::kLength);
    hint.isValid = true;
    return hint;
}
