#include "ui/shell/UIFadeOutIn.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTemplate.h"

namespace {
constexpr float kInstantSec = 1e-4f;
}

void UIFadeOutIn::Awake() {
    m_imgFade = GetNode()->GetBehaviour<engine::UiImage>();
    if (const auto* values = GetNode()->GetBehaviour<engine::UiValues>())
        m_fadeTime = values->Get("fadeTime", m_fadeTime);
    // The cover hides by its image, not its node: the fades run on this node and must not stop
    // themselves by hiding it.
    Show(false, 0.0f);
}

void UIFadeOutIn::Show(bool shown, float alpha) {
    if (m_imgFade == nullptr) return;
    m_imgFade->SetEnabled(shown);
    m_imgFade->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
}

engine::SequenceHandle UIFadeOutIn::ShowFadeOut(Action onCompleteFadeOut, float fadeTime) {
    StopSequence(m_fade);
    m_fade = StartSequence(Fade(true, std::move(onCompleteFadeOut), fadeTime));
    return m_fade;
}

engine::SequenceHandle UIFadeOutIn::ShowFadeIn(Action onCompleteFadeIn, float fadeTime) {
    StopSequence(m_fade);
    m_fade = StartSequence(Fade(false, std::move(onCompleteFadeIn), fadeTime));
    return m_fade;
}

engine::Sequence UIFadeOutIn::Fade(bool cover, Action onComplete, float fadeTime) {
    const auto alphaAt = [cover](float t) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        return cover ? k : 1.0f - k;
    };
    Show(true, alphaAt(0.0f));
    float t = 0.0f;
    while (t < 1.0f) {
        // A near-zero time covers at once, even in a frame that has not advanced the clock.
        t += fadeTime > kInstantSec ? engine::Time::Get().unscaledDeltaTime / fadeTime : 1.0f;
        Show(true, alphaAt(t));
        co_await engine::NextFrame();
    }
    Show(true, cover ? 1.0f : 0.0f);
    co_await engine::NextFrame();
    if (onComplete) onComplete();
    if (!cover) Show(false, 0.0f);
}
