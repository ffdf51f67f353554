#include "game/bot/ShotChooser.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/PortableMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "game/balls/BallLook.h"
#include "game/board/GameBrickItem.h"

using engine::Vec2;

namespace {
constexpr float kTraceLength = 40.0f;
constexpr float kMinAngleDeg = 6.0f;
}  // namespace

std::optional<AutoPlayerSkill> AutoPlayerSkill::Named(const std::string& name) {
    static const std::pair<const char*, AutoPlayerSkill> kNamed[] = {
        {"expert", Expert()},       {"new", New()},       {"median", Median()}, {"strong", Strong()},
        {"random", RandomAngles()}, {"casual", Casual()},
    };
    for (const auto& [n, skill] : kNamed) {
        if (name == n) return skill;
    }
    return std::nullopt;
}

namespace ShotChooser {

float ScorePath(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, Vec2 start, Vec2 direction) {
    const auto mask = world.LayerBit("block") | world.LayerBit("wall") | world.LayerBit("end");
    const float radius = BallLook::Radius();
    float score = 0.0f;
    float left = kTraceLength;
    Vec2 p = start;
    Vec2 d = direction;
    for (int bounce = 0; bounce < skill.traceBounces && left > 0.05f; ++bounce) {
        const auto hit = world.CircleCast(p, radius, d, left, mask);
        if (!hit) break;
        const auto* collider = world.Collider(hit->collider);
        if (collider == nullptr || collider->layer == "end") break;
        if (collider->layer == "block" && hit->node != nullptr) {
            if (const auto* item = hit->node->GetBehaviour<GameBrickItem>(); item != nullptr && item->Brick()) {
                const GameBrickData* b = item->Brick();
                // Low bricks threaten the game; weak ones break soon.
                score += (1.0f + 0.35f * static_cast<float>(12 - b->posiY)) /
                         std::sqrt(static_cast<float>(std::max(1, b->hp)));
            }
        }
        left -= hit->distance;
        p = hit->centroid;
        d = (d - hit->normal * (2.0f * engine::Dot(d, hit->normal))).Normalized();
    }
    return score;
}

Vec2 ChooseDirection(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, Vec2 start,
                     engine::Random& rng) {
    if (skill.style == AimStyle::Random) {
        const float deg = kMinAngleDeg + rng.Value() * (180.0f - 2 * kMinAngleDeg);
        return {std::cos(deg * engine::kDegToRad), std::sin(deg * engine::kDegToRad)};
    }
    float best = -1.0f;
    Vec2 bestDir{0, 1};
    const int candidates = std::max(1, skill.candidates);
    for (int i = 0; i < candidates; ++i) {
        const float t = (static_cast<float>(i) + rng.Value()) / static_cast<float>(candidates);
        const float deg = kMinAngleDeg + t * (180.0f - 2 * kMinAngleDeg);
        const Vec2 d{engine::PortableCos(deg * engine::kDegToRad), engine::PortableSin(deg * engine::kDegToRad)};
        const float s = ScorePath(world, skill, start, d);
        if (s > best) {
            best = s;
            bestDir = d;
        }
    }
    if (skill.aimNoiseDeg > 0.0f) {
        const float deg = engine::PortableAtan2(bestDir.y, bestDir.x) * engine::kRadToDeg +
                          (2.0f * rng.Value() - 1.0f) * skill.aimNoiseDeg;
        const float clamped = std::clamp(deg, kMinAngleDeg, 180.0f - kMinAngleDeg);
        bestDir = {engine::PortableCos(clamped * engine::kDegToRad), engine::PortableSin(clamped * engine::kDegToRad)};
    }
    return bestDir;
}

std::vector<Vec2> TracePath(engine::physics::PhysicsWorld& world, Vec2 start, Vec2 direction, int bounces,
                            float length) {
    const auto mask = world.LayerBit("block") | world.LayerBit("wall") | world.LayerBit("end");
    const float radius = BallLook::Radius();
    std::vector<Vec2> path{start};
    float left = length;
    Vec2 p = start;
    Vec2 d = direction.Normalized();
    for (int bounce = 0; bounce <= bounces && left > 0.05f; ++bounce) {
        const auto hit = world.CircleCast(p, radius, d, left, mask);
        if (!hit) {
            path.push_back(p + d * left);
            break;
        }
        path.push_back(hit->centroid);
        const auto* collider = world.Collider(hit->collider);
        if (collider == nullptr || collider->layer == "end") break;
        left -= hit->distance;
        p = hit->centroid;
        d = (d - hit->normal * (2.0f * engine::Dot(d, hit->normal))).Normalized();
    }
    return path;
}

}  // namespace ShotChooser
