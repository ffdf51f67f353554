#pragma once
// The "free" label of an item that costs nothing in this level (one use or more, counted).

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIFreeItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIFreeItem";

    engine::UiText* m_textFree = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    void SetTranslate();

private:
    engine::Event::Token m_languageToken = 0;
};
