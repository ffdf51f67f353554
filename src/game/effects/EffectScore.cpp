#include "game/effects/EffectScore.h"

#include <algorithm>

#include "util/Tween.h"

namespace {
constexpr float kRiseSec = 0.5f;
constexpr float kFadeDelaySec = 0.5f;
constexpr float kScoreFadeSec = 0.4f;
constexpr float kLifeSec = 1.0f;
}  // namespace

void EffectScore::Build(bool shrink) {
    m_shrink = shrink;
    m_textScore = GetNode()->CreateChild("Text")->AddBehaviour<engine::WorldText>();
    m_textScore->heightWorld = 0.3f;
    m_textScore->sortingOrder = 60;
    m_textScore->color = shrink ? engine::Color::Hex(0xffffff) : engine::Color::Hex(0xff6b6b);
}

void EffectScore::ShowEffect(int score) { ShowText(std::to_string(score)); }

void EffectScore::ShowText(std::string text) {
    m_textScore->text = std::move(text);
    StartSequence(Float());
}

engine::Sequence EffectScore::Float() {
    engine::Node* text = m_textScore->GetNode();
    const engine::Color base = m_textScore->color;
    auto show = [this, text, base](float t) {
        const float rise = std::min(1.0f, t / kRiseSec);
        text->SetLocalPosition({0, 0.2f + 0.3f * rise, 0});
        const float fade = std::clamp((t - kFadeDelaySec) / kScoreFadeSec, 0.0f, 1.0f);
        m_textScore->color = {base.r, base.g, base.b, base.a * (1.0f - fade)};
        const float s = m_shrink ? 1.0f - fade : 1.0f;
        text->SetLocalScale({s, s, 1});
    };
    return Util::Tween::TweenSeconds(kLifeSec, show, [this] { GetNode()->Destroy(); });
}
