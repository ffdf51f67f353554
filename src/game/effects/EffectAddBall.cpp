#include "game/effects/EffectAddBall.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/Random.h"
#include "game/balls/BallLook.h"
#include "util/Tween.h"

namespace {
constexpr float kAddBallFadeSec = 0.2f;
constexpr float kFallSec = 0.3f;
// The shower's offsets are screen-sized: hundredths of a world unit.
constexpr float kUnit = 0.01f;
}  // namespace

EffectAddBall* EffectAddBall::Create(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("EffectAddBall");
    auto* fx = node->AddBehaviour<EffectAddBall>();
    fx->m_objRoot = node->CreateChild("Root");
    fx->m_transParticle = fx->m_objRoot->CreateChild("Particle");
    auto* glow = fx->m_transParticle->AddBehaviour<engine::Sprite>();
    glow->path = "effect/addball_particle";
    glow->sizeWorld = {0.7f, 0.7f};
    glow->sortingOrder = 70;
    for (int i = 0; i < kImages; ++i) {
        engine::Node* image = fx->m_objRoot->CreateChild("Ball");
        auto* s = image->AddBehaviour<engine::Sprite>();
        s->sizeWorld = {0.22f, 0.22f};
        s->sortingOrder = 71;
        image->SetActive(false);
        fx->m_arrayBalls.push_back(image);
    }
    fx->m_objRoot->SetActive(false);
    return fx;
}

void EffectAddBall::ShowEffect(engine::Vec3 point, std::function<void()> onComplete) {
    StopSequence(m_coroutine);
    m_objRoot->SetActive(true);
    m_target = point;
    m_transParticle->SetPosition(point);
    const std::string icon = BallLook::IconPath();
    for (engine::Node* image : m_arrayBalls) {
        image->SetActive(false);
        image->GetBehaviour<engine::Sprite>()->path = icon;
    }
    m_rounds = 0;
    if (onComplete) m_pendingComplete.push_back(std::move(onComplete));
    m_coroutine = StartSequence(Shower());
}

engine::Sequence EffectAddBall::Shower() {
    auto& rng = engine::Random::Game();
    std::size_t next = 0;
    float time = 0.0f;
    float elapsed = 0.0f;
    // Rounds keep their 0.02 s spacing on the game clock: a long frame starts several at once.
    while (time < kShowerSec) {
        while (time < kShowerSec && time <= elapsed) {
            for (int k = 0; k < 2; ++k) {
                const std::size_t i = next;
                next = (next + 1) % m_arrayBalls.size();
                const float r1 = rng.Value() * 150.0f * ((i % 2 == 1) ? -1.0f : 1.0f);
                const float r2 = 30.0f + rng.Value() * 120.0f;
                const engine::Vec3 from{m_target.x + r1 * kUnit, m_target.y + r2 * kUnit, m_target.z};
                StartSequence(Fall(m_arrayBalls[i], from));
            }
            ++m_rounds;
            time += kRoundSec;
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::Get().deltaTime;
    }
    co_await engine::WaitScaledSeconds(kTailSec);
    m_objRoot->SetActive(false);
    m_coroutine = {};
    // Taken out first: a completion may ask for the next shower.
    std::vector<std::function<void()>> done;
    done.swap(m_pendingComplete);
    for (auto& f : done) f();
}

engine::Sequence EffectAddBall::Fall(engine::Node* image, engine::Vec3 from) {
    auto* sprite = image->GetBehaviour<engine::Sprite>();
    image->SetActive(true);
    image->SetPosition(from);
    // Towards the shower's point as it stands each frame: the next shower may have moved it.
    return Util::Tween::TweenSeconds(
        kFallSec,
        [this, image, sprite, from](float t) {
            sprite->color.a = std::min(1.0f, t / kAddBallFadeSec);
            image->SetPosition(from + (m_target - from) * std::min(1.0f, t / kFallSec));
        },
        [image] { image->SetActive(false); });
}
