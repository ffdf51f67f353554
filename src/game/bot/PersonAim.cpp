#include "game/bot/PersonAim.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "game/balls/BallLook.h"
#include "game/board/GameBrickItem.h"

using engine::Vec2;

namespace {

constexpr float kSweepFromDeg = 5.0f;
constexpr float kSweepStepDeg = 0.5f;
// Far enough to cross the whole board: the normal guide runs to the first wall whatever its length.
constexpr float kBoardReach = 40.0f;
// A bounce read off the guide's short stub is trusted less than a straight line.
constexpr float kBankTrust = 0.8f;
// An extra ball on the way is worth about half a low brick.
constexpr float kPickupValue = 0.4f;
constexpr float kPickupReach = 0.4f;
// Bricks the golden line shows after the first add a little: they are hit on the way back.
constexpr float kLaterHitShare = 0.3f;
// The stream breaks a brick of at most this share of its balls and runs on behind it.
constexpr float kOpenerShare = 0.5f;
constexpr float kOpenerBonus = 1.5f;

// The path an aim shows a person: the bricks it reaches in order and the legs it runs along.
struct Glance {
    const GameBrickData* first = nullptr;
    const void* node = nullptr;
    bool bank = false;
    std::vector<const GameBrickData*> later;
    std::vector<Vec2> corners;
};

Vec2 Reflect(Vec2 d, Vec2 normal) { return (d - normal * (2.0f * engine::Dot(d, normal))).Normalized(); }

const GameBrickData* BrickOf(const engine::physics::CastHit& hit) {
    if (hit.node == nullptr) return nullptr;
    const auto* item = hit.node->GetBehaviour<GameBrickItem>();
    return item != nullptr ? item->Brick() : nullptr;
}

// The normal guide crosses bricks to the first wall; the person sees the first brick under the
// line, or, failing one, reads the bounce the guide draws and follows it by eye to a brick.
Glance LookStraight(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, Vec2 start, Vec2 d) {
    const auto mask = world.LayerBit("block") | world.LayerBit("wall") | world.LayerBit("end");
    const float radius = BallLook::Radius();
    Glance g;
    g.corners.push_back(start);
    const auto hit = world.CircleCast(start, radius, d, kBoardReach, mask);
    if (!hit) return g;
    g.corners.push_back(hit->centroid);
    const auto* collider = world.Collider(hit->collider);
    if (collider == nullptr) return g;
    if (const GameBrickData* b = BrickOf(*hit)) {
        g.first = b;
        g.node = hit->node;
        return g;
    }
    if (!skill.bankShots || collider->layer != "wall") return g;
    const auto bounce = world.CircleCast(hit->centroid, radius, Reflect(d, hit->normal), kBoardReach, mask);
    if (!bounce) return g;
    g.corners.push_back(bounce->centroid);
    if (const GameBrickData* b = BrickOf(*bounce)) {
        g.first = b;
        g.node = bounce->node;
        g.bank = true;
    }
    return g;
}

// The golden line stops at bricks too and shows three bounces within its reach.
Glance LookGolden(engine::physics::PhysicsWorld& world, Vec2 start, Vec2 d) {
    const auto mask = world.LayerBit("block") | world.LayerBit("wall") | world.LayerBit("end");
    const float radius = BallLook::Radius();
    Glance g;
    g.corners.push_back(start);
    float left = PersonAim::kGoldenReach;
    Vec2 p = start;
    bool offWall = false;
    for (int bounce = 0; bounce <= PersonAim::kGoldenBounces && left > 0.1f; ++bounce) {
        const auto hit = world.CircleCast(p, radius, d, left, mask);
        if (!hit) break;
        g.corners.push_back(hit->centroid);
        const auto* collider = world.Collider(hit->collider);
        if (collider == nullptr || collider->layer == "end") break;
        if (const GameBrickData* b = BrickOf(*hit)) {
            if (g.first == nullptr) {
                g.first = b;
                g.node = hit->node;
                g.bank = offWall;
            } else {
                g.later.push_back(b);
            }
        } else if (g.first == nullptr) {
            offWall = true;
        }
        left -= hit->distance + 0.1f;
        p = hit->centroid;
        d = Reflect(d, hit->normal);
    }
    return g;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.LengthSquared();
    const float t = len2 > 0 ? std::clamp(engine::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

float BrickValue(const GameBrickData* b, int lowest, const AutoPlayerSkill& skill, const BoardSight& sight) {
    if (b == nullptr || b->IsUnbreakableKind()) return 0.0f;
    const int above = std::max(0, b->posiY - lowest);
    // Beyond the rows a person watches a brick is only better than nothing.
    if (above >= skill.rowsWatched) return 0.05f;
    float v = 1.0f / static_cast<float>(1 + above);
    if (skill.openers && static_cast<float>(b->hp) <= kOpenerShare * static_cast<float>(sight.balls)) {
        v *= kOpenerBonus;
    }
    return v;
}

float GlanceValue(const Glance& g, int lowest, const AutoPlayerSkill& skill, const BoardSight& sight) {
    float v = BrickValue(g.first, lowest, skill, sight);
    if (v <= 0.0f) return 0.0f;
    for (const GameBrickData* b : g.later) v += kLaterHitShare * BrickValue(b, lowest, skill, sight);
    if (g.bank) v *= kBankTrust;
    if (skill.pickups) {
        for (const Vec2 p : sight.pickups) {
            for (std::size_t i = 1; i < g.corners.size(); ++i) {
                if (SegmentDistance(p, g.corners[i - 1], g.corners[i]) < kPickupReach) {
                    v += kPickupValue;
                    break;
                }
            }
        }
    }
    return v;
}

Vec2 Direction(float deg) { return {std::cos(deg * engine::kDegToRad), std::sin(deg * engine::kDegToRad)}; }

}  // namespace

namespace PersonAim {

std::vector<Target> Survey(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, Vec2 start,
                           const BoardSight& sight) {
    std::vector<std::pair<float, Glance>> sweep;
    int lowest = 1 << 20;
    for (float deg = kSweepFromDeg; deg <= 180.0f - kSweepFromDeg + 1e-3f; deg += kSweepStepDeg) {
        Glance g = skill.goldenAim ? LookGolden(world, start, Direction(deg))
                                   : LookStraight(world, skill, start, Direction(deg));
        if (g.first != nullptr && !g.first->IsUnbreakableKind()) lowest = std::min(lowest, g.first->posiY);
        sweep.emplace_back(deg, std::move(g));
    }
    std::vector<Target> spans;
    for (const auto& [deg, g] : sweep) {
        const float value = GlanceValue(g, lowest, skill, sight);
        Target* last = spans.empty() ? nullptr : &spans.back();
        if (last != nullptr && last->brick == g.node && last->bank == g.bank && last->value == value &&
            last->toDeg + kSweepStepDeg * 1.5f > deg) {
            last->toDeg = deg;
            continue;
        }
        if (value > 0.0f) spans.push_back({g.node, g.bank, deg, deg, value});
    }
    return spans;
}

Vec2 ChooseDirection(engine::physics::PhysicsWorld& world, const AutoPlayerSkill& skill, Vec2 start,
                     const BoardSight& sight, engine::Random& rng) {
    const float pick = rng.Value();
    const float wobble = 2.0f * rng.Value() - 1.0f;
    std::vector<Target> spans = Survey(world, skill, start, sight);
    // A wide span survives a wavering hand; a sliver between two bricks is a gamble.
    auto odds = [&](const Target& t) {
        const float width = t.toDeg - t.fromDeg + kSweepStepDeg;
        return t.value * (skill.aimNoiseDeg > 0 ? std::min(1.0f, width / (2.0f * skill.aimNoiseDeg)) : 1.0f);
    };
    std::stable_sort(spans.begin(), spans.end(), [&](const Target& a, const Target& b) { return odds(a) > odds(b); });
    float deg = 90.0f;
    if (!spans.empty()) {
        const int among = std::clamp(skill.pickAmong, 1, static_cast<int>(spans.size()));
        const Target& t = spans[static_cast<std::size_t>(std::min(among - 1, static_cast<int>(pick * among)))];
        deg = 0.5f * (t.fromDeg + t.toDeg);
    }
    deg = std::clamp(deg + wobble * skill.aimNoiseDeg, kSweepFromDeg, 180.0f - kSweepFromDeg);
    return Direction(deg);
}

}  // namespace PersonAim
