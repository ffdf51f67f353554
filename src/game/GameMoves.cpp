#include "game/GameMoves.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/Random.h"

namespace GameMoves {

engine::Sequence MoveWorldBySpeed(engine::NodeRef node, engine::Vec3 to, float speed, std::function<void()> onArrive) {
    const engine::Node* n = node.Get();
    const float length = n != nullptr ? engine::Distance(n->Position(), to) : 0.0f;
    return MoveWorldByTime(node, to, speed > 0 ? length / speed : 0.0f, std::move(onArrive));
}

engine::Sequence MoveWorldByTime(engine::NodeRef node, engine::Vec3 to, float seconds, std::function<void()> onArrive) {
    const engine::Node* start = node.Get();
    if (start == nullptr) co_return;
    const engine::Vec3 from = start->Position();
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        engine::Node* n = node.Get();
        if (n == nullptr) co_return;
        elapsed += engine::Time::Get().deltaTime;
        const float t = std::min(1.0f, elapsed / seconds);
        n->SetPosition(from + (to - from) * t);
    }
    if (engine::Node* n = node.Get()) n->SetPosition(to);
    if (onArrive) onArrive();
}

engine::Vec3 Bezier::At(float t) const {
    const float u = 1.0f - t;
    return from * (u * u) + mid * (2.0f * u * t) + to * (t * t);
}

float Bezier::Length() const {
    float length = 0.0f;
    engine::Vec3 prev = from;
    for (int i = 1; i <= 20; ++i) {
        const engine::Vec3 p = At(std::min(1.0f, 0.05f * static_cast<float>(i)));
        length += engine::Distance(prev, p);
        prev = p;
    }
    return length;
}

Bezier RandomBezierSmall(engine::Vec3 from, engine::Vec3 to) {
    auto& rng = engine::Random::Game();
    const float x = rng.Chance(0.5f) ? to.x : from.x;
    const float r = 0.33f + rng.Value() * 0.33f;
    return {from, {x, from.y + (to.y - from.y) * r, from.z}, to};
}

Bezier RandomBezierMissile(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec2 u = (from.XY() - to.XY()).Normalized();
    const float side = engine::Random::Game().Chance(0.5f) ? 1.0f : -1.0f;
    const engine::Vec2 mid = from.XY() + u + engine::Vec2{u.y, -u.x} * (2.0f * side);
    return {from, {mid, from.z}, to};
}

engine::Sequence MoveBezierByTime(engine::NodeRef node, Bezier curve, bool local, float seconds,
                                  std::function<void(engine::Vec3)> onStep, std::function<void()> onArrive) {
    float elapsed = 0.0f;
    bool done = false;
    while (!done) {
        const float t = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
        done = t >= 1.0f;
        engine::Node* n = node.Get();
        if (n == nullptr) co_return;
        const engine::Vec3 p = curve.At(t);
        if (onStep) onStep(p);
        if (local) {
            n->SetLocalPosition(p);
        } else {
            n->SetPosition(p);
        }
        if (done) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::Get().deltaTime;
    }
    if (onArrive) onArrive();
}

engine::Sequence ScaleByTime(engine::NodeRef node, engine::Vec3 from, engine::Vec3 to, float seconds,
                             std::function<void()> onDone) {
    float elapsed = 0.0f;
    if (engine::Node* n = node.Get()) n->SetLocalScale(from);
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::Get().deltaTime;
        engine::Node* n = node.Get();
        if (n == nullptr) co_return;
        n->SetLocalScale(from + (to - from) * std::min(1.0f, elapsed / seconds));
    }
    if (engine::Node* n = node.Get()) n->SetLocalScale(to);
    if (onDone) onDone();
}

engine::Sequence CallAfter(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

}  // namespace GameMoves
