#pragma once
// The "free" label of an item that costs nothing for the whole level: the text with an infinity
// sign beside it, the pair centred together once the text's width is known.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"

class UIInfiniteFreeItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIInfiniteFreeItem";
    static constexpr float kGap = 3.0f;
    static constexpr float kRaise = 10.0f;

    engine::UiText* m_textFree = nullptr;
    engine::UiRect* m_rectIcon = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    void SetTranslate();
    // Puts the icon right of the text and the text left of centre by half the icon.
    void LayOut();

private:
    engine::Sequence LayOutNextFrame();

    engine::Event::Token m_languageToken = 0;
    engine::SequenceHandle m_layout;
};
