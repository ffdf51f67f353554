#include "game/effects/EndAlertEffect.h"

#include <cmath>
#include <limits>

#include "game/level/IngameMeta.h"
#include "util/Tween.h"

namespace {
constexpr float kPeriodSec = 0.5f;
constexpr float kSecondSoundSec = 0.3f;
}  // namespace

void EndAlertEffect::OnEnable() {
    m_coroutineSound = StartSequence(SoundTwice());
    m_coroutineChangeAlpha = StartSequence(ChangeAlpha());
}

void EndAlertEffect::OnDisable() {
    StopSequence(m_coroutineChangeAlpha);
    StopSequence(m_coroutineSound);
    SetAlpha(1.0f);
}

void EndAlertEffect::SetAlpha(float a) {
    for (engine::Sprite* s : m_arraySpriteRenderAlert) s->color = {1, 1, 1, a};
}

engine::Sequence EndAlertEffect::SoundTwice() {
    IngameMeta::Get().playEffect("Warning");
    co_await engine::WaitScaledSeconds(kSecondSoundSec);
    IngameMeta::Get().playEffect("Warning");
}

// White to clear in the first half of the period, back to white in the second, until switched off.
engine::Sequence EndAlertEffect::ChangeAlpha() {
    return Util::Tween::TweenSeconds(std::numeric_limits<float>::infinity(), [this](float t) {
        const float phase = std::fmod(t, kPeriodSec) / kPeriodSec;
        SetAlpha(std::abs(1.0f - 2.0f * phase));
    });
}
