#include "game/effects/EffectBuffAddBall.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "game/board/SpriteManager.h"
#include "util/Move.h"

EffectBuffAddBall* EffectBuffAddBall::Create(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("EffectBuffAddBall");
    auto* fx = node->AddBehaviour<EffectBuffAddBall>();
    fx->m_spriterRenderAddBall = node->AddBehaviour<engine::Sprite>();
    fx->m_spriterRenderAddBall->sizeWorld = {0.5f, 0.5f};
    fx->m_spriterRenderAddBall->sortingOrder = 42;
    return fx;
}

void EffectBuffAddBall::ShowDropEffect(const GameBuffData& buff, std::function<void(EffectBuffAddBall*)> onComplete) {
    // The buff may leave the board at once: keep what the token needs.
    m_type = buff.type;
    m_posiX = buff.posiX;
    m_posiY = buff.posiY;
    m_phase = Phase::Dropping;
    m_spriterRenderAddBall->path = SpriteManager::GetBuff(buff.type);
    engine::Node* node = GetNode();
    const float x = 0.65f * static_cast<float>(m_posiX);
    node->SetLocalPosition({x, 0.65f * static_cast<float>(m_posiY), 0});
    const engine::Vec3 from = node->LocalPosition();
    auto landed = [this, cb = std::move(onComplete)] {
        m_phase = Phase::Landed;
        if (cb) cb(this);
    };
    m_coroutineEffect = StartSequence(
        Util::Move::MoveBySpeed(node, from, {x, 0, 0}, false, false, kDropSpeed, EASING_TYPE::linear, landed));
}

void EffectBuffAddBall::ShowSumEffect(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                                      std::function<void(EffectBuffAddBall*)> onCompleteDelete) {
    m_phase = Phase::Sliding;
    StopSequence(m_coroutineEffect);
    m_coroutineEffect = StartSequence(Slide(point, std::move(onComplete), std::move(onCompleteDelete)));
}

engine::Sequence EffectBuffAddBall::Slide(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                                          std::function<void(EffectBuffAddBall*)> onCompleteDelete) {
    co_await engine::WaitScaledSeconds(kSlideDelaySec);
    engine::Node* node = GetNode();
    const engine::Vec3 here = node->Position();
    co_await engine::WaitFor(StartSequence(
        Util::Move::MoveBySpeed(node, here, {point.x, here.y, here.z}, true, false, kSlideSpeed, EASING_TYPE::linear)));
    m_coroutineEffect = {};
    if (onComplete) onComplete(m_type);
    if (onCompleteDelete) onCompleteDelete(this);
}
