#include "game/EffectBuffAddBall.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "game/GameMoves.h"
#include "game/SpriteManager.h"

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
    const engine::Vec3 to =
        node->Parent() != nullptr ? node->Parent()->TransformPoint({x, 0, 0}) : engine::Vec3{x, 0, 0};
    auto landed = [this, cb = std::move(onComplete)] {
        m_phase = Phase::Landed;
        if (cb) cb(this);
    };
    m_coroutineEffect = StartSequence(GameMoves::MoveWorldBySpeed(node, to, kDropSpeed, landed));
}

void EffectBuffAddBall::ShowSumEffect(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                                      std::function<void(EffectBuffAddBall*)> onCompleteDelete) {
    m_phase = Phase::Sliding;
    StopSequence(m_coroutineEffect);
    m_coroutineEffect = StartSequence(Slide(point, std::move(onComplete), std::move(onCompleteDelete)));
}

engine::Sequence EffectBuffAddBall::Slide(engine::Vec3 point, std::function<void(BUFF_TYPE)> onComplete,
                                          std::function<void(EffectBuffAddBall*)> onCompleteDelete) {
    co_await engine::WaitSeconds(kSlideDelaySec);
    const engine::Vec3 here = GetNode()->Position();
    const engine::Vec3 to{point.x, here.y, here.z};
    const float seconds = engine::Distance(here, to) / kSlideSpeed;
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame();
        t += engine::Time::Get().deltaTime;
        GetNode()->SetPosition(here + (to - here) * std::min(1.0f, t / seconds));
    }
    GetNode()->SetPosition(to);
    m_coroutineEffect = {};
    if (onComplete) onComplete(m_type);
    if (onCompleteDelete) onCompleteDelete(this);
}
