#include "game/effects/EffectFlight.h"

#include <cmath>

#include "engine/core/PortableMath.h"
#include "game/level/IngameMeta.h"
#include "util/Move.h"
#include "util/Tween.h"

using engine::Vec3;

namespace {
engine::FilledShape* Shape(engine::Node& node, engine::FilledShape::Kind kind, engine::Vec2 size, engine::Color color,
                           int order) {
    auto* s = node.AddBehaviour<engine::FilledShape>();
    s->kind = kind;
    s->sizeWorld = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

void Picture(engine::Node& node, const char* path, engine::Vec2 size, int order) {
    auto* s = node.AddBehaviour<engine::Sprite>();
    s->path = path;
    s->sizeWorld = size;
    s->sortingOrder = order;
}
}  // namespace

void EffectFlight::Build(Kind kind) {
    engine::Node* node = GetNode();
    EffectFlight* fx = this;
    fx->m_kind = kind;
    fx->m_transBody = node->CreateChild("Body");
    using SK = engine::FilledShape::Kind;
    switch (kind) {
        case Kind::Missile:
            Picture(*fx->m_transBody, "effect/missile", {0.22f, 0.44f}, 58);
            break;
        case Kind::Gem:
            Picture(*fx->m_transBody, "Gemstones/Gemstone1", {0.3f, 0.3f}, 58);
            fx->m_objParticle = node->CreateChild("Particle");
            Picture(*fx->m_objParticle, "effect/gem_particle", {0.6f, 0.6f}, 57);
            break;
        case Kind::SplashPoint:
            Picture(*fx->m_transBody, "effect/splash_point", {0.2f, 0.2f}, 58);
            break;
        case Kind::AddLaser:
            fx->m_objLaserVertical = fx->m_transBody->CreateChild("Vertical");
            Shape(*fx->m_objLaserVertical, SK::Rect, {0.1f, 0.6f}, engine::Color::Hex(0xfff6a8), 58);
            fx->m_objLaserHorizontal = fx->m_transBody->CreateChild("Horizontal");
            Shape(*fx->m_objLaserHorizontal, SK::Rect, {0.1f, 0.6f}, engine::Color::Hex(0xfff6a8), 58);
            break;
    }
}

void EffectFlight::StopFlight() { StopSequence(m_coroutineEffect); }

void EffectFlight::ShowMissile(Vec3 targetLocal, engine::Node* objTarget, Done onComplete, Remove callBackDelete) {
    m_objTarget = objTarget;
    m_coroutineEffect = StartSequence(Missile(targetLocal, std::move(onComplete), std::move(callBackDelete)));
}

void EffectFlight::ShowGem(Done onComplete, Remove callBackRemove) {
    m_coroutineEffect = StartSequence(Gem(std::move(onComplete), std::move(callBackRemove)));
}

void EffectFlight::ShowSplashPoint(Done onComplete, Remove callBackRemove) {
    m_coroutineEffect = StartSequence(SplashPoint(std::move(onComplete), std::move(callBackRemove)));
}

void EffectFlight::ShowAddLaser(BUFF_TYPE type, int targetX, int targetY, Done onComplete, Remove callBackRemove) {
    m_objLaserVertical->SetActive(type != BUFF_TYPE::LASER_LEFTRIGHT);
    m_objLaserHorizontal->SetActive(type != BUFF_TYPE::LASER_UPDOWN);
    const float base = type == BUFF_TYPE::LASER_X ? 45.0f : 0.0f;
    m_objLaserVertical->SetLocalEulerAngles({0, 0, base});
    m_objLaserHorizontal->SetLocalEulerAngles({0, 0, base + 90.0f});
    const Vec3 target{0.65f * static_cast<float>(targetX), 0.65f * static_cast<float>(targetY), 0};
    m_coroutineEffect = StartSequence(AddLaser(target, std::move(onComplete), std::move(callBackRemove)));
}

// Swells from `from` to `peak` and back over `seconds`.
engine::Sequence EffectFlight::Pulse(engine::Node* node, Vec3 from, Vec3 peak, float seconds) {
    return Util::Tween::TweenSeconds(seconds, [node, from, peak, seconds](float t) {
        const float k = 1.0f - std::abs(2.0f * std::min(1.0f, t / seconds) - 1.0f);
        node->SetLocalScale(from + (peak - from) * k);
    });
}

engine::Sequence EffectFlight::Missile(Vec3 target, Done onComplete, Remove remove) {
    engine::Node* node = GetNode();
    const Util::BezierControl curve = Util::Move::GetRandomBezierPosMissile(node->LocalPosition(), target);
    m_prev = curve.First();
    auto turn = [this, node](Vec3 p) {
        node->SetLocalPosition(p);
        const engine::Vec2 d = p.XY() - m_prev.XY();
        if (d.LengthSquared() > 0) {
            m_transBody->SetLocalEulerAngles({0, 0, engine::PortableAtan2(d.y, d.x) * engine::kRadToDeg - 90.0f});
        }
        m_prev = p;
    };
    co_await engine::WaitFor(StartSequence(Util::Move::BezierMoveBySpeed(curve, kMissileSpeed, turn)));
    if (onComplete) onComplete();
    if (remove) remove(this);
}

engine::Sequence EffectFlight::Gem(Done onComplete, Remove remove) {
    engine::Node* node = GetNode();
    m_objParticle->SetActive(false);
    m_transBody->SetLocalScale({0.8f, 0.8f, 1});
    co_await engine::WaitFor(StartSequence(Pulse(node, {1, 1, 1}, {4, 4, 1}, 0.5f)));
    const Util::BezierControl curve =
        Util::Move::GetRandomBezierPosSmall(node->LocalPosition(), LandingOr(kGemCounter));
    co_await engine::WaitFor(StartSequence(Util::Move::BezierMoveByTime(node, curve, false, 0.5f)));
    IngameMeta::Get().playEffect("GemstoneLanding");
    m_objParticle->SetActive(true);
    co_await engine::WaitFor(StartSequence(Pulse(m_transBody, {0.8f, 0.8f, 1}, {1, 1, 1}, 0.2f)));
    if (onComplete) onComplete();
    if (remove) remove(this);
}

engine::Sequence EffectFlight::SplashPoint(Done onComplete, Remove remove) {
    engine::Node* node = GetNode();
    co_await engine::WaitFor(
        StartSequence(Util::Tween::TweenScale(node, {1, 1, 1}, {4, 4, 1}, 0.3f, EASING_TYPE::linear)));
    StartSequence(Util::Tween::TweenScale(node, {4, 4, 1}, {1, 1, 1}, 0.5f, EASING_TYPE::linear));
    const Util::BezierControl curve =
        Util::Move::GetRandomBezierPosSmall(node->LocalPosition(), LandingOr(kSplashButton));
    co_await engine::WaitFor(StartSequence(Util::Move::BezierMoveByTime(node, curve, false, 0.5f)));
    IngameMeta::Get().playEffect("EnergyGathering");
    if (onComplete) onComplete();
    if (remove) remove(this);
}

engine::Sequence EffectFlight::AddLaser(Vec3 target, Done onComplete, Remove remove) {
    engine::Node* node = GetNode();
    StartSequence(Util::Tween::TweenScale(node, {0.5f, 0.5f, 1}, {0.7f, 0.7f, 1}, 0.5f, EASING_TYPE::linear));
    const Util::BezierControl curve = Util::Move::GetRandomBezierPosSmall(node->LocalPosition(), target);
    co_await engine::WaitFor(StartSequence(Util::Move::BezierMoveByTime(node, curve, false, 0.5f)));
    IngameMeta::Get().playEffect("LaserScatter");
    co_await engine::WaitFor(
        StartSequence(Util::Tween::TweenScale(node, {0.7f, 0.7f, 1}, {1, 1, 1}, 0.1f, EASING_TYPE::linear)));
    if (remove) remove(this);
    if (onComplete) onComplete();
}
