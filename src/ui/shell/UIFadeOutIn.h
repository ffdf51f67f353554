#pragma once
// The black cover of scene changes, drawn above every popup. Fades run on real time, so they
// work while the game is paused; the cover catches touches while it shows.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiImage.h"

class UIFadeOutIn : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    engine::UiImage* m_imgFade = nullptr;
    float m_fadeTime = 0.4f;  // the template's value "fadeTime"

    void Awake() override;
    // Covers the screen over `fadeTime` real seconds; the cover stays.
    engine::SequenceHandle ShowFadeOut(Action onCompleteFadeOut, float fadeTime);
    // Uncovers it, then hides the cover.
    engine::SequenceHandle ShowFadeIn(Action onCompleteFadeIn, float fadeTime);

    bool IsShown() const { return m_imgFade != nullptr && m_imgFade->Enabled(); }
    float Alpha() const { return m_imgFade != nullptr ? m_imgFade->color.a : 0.0f; }

private:
    engine::Sequence Fade(bool cover, Action onComplete, float fadeTime);
    void Show(bool shown, float alpha);

    engine::SequenceHandle m_fade;
};
