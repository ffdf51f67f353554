#pragma once
// The Korean consent panel: the terms of use and the personal-information notice, each in its
// own scrolling box with an agreement switch. When both switches are on the answer is recorded
// and the lobby opens.

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UITermsKR : public engine::Behaviour {
public:
    static constexpr float kTextWidth = 560.0f;
    static constexpr const char* kTermsText = "Table/term_KR";
    static constexpr const char* kPersonalText = "Table/personal_KR";

    bool Bind(engine::UiBinder& bind, const std::string& panelPath);

    void OnEnable() override;
    void OnDisable() override;
    void OnChangeToggle();

    engine::UiText* m_textUsed = nullptr;
    engine::UiToggle* m_toggleUsed = nullptr;
    engine::UiText* m_textPersonal = nullptr;
    engine::UiToggle* m_togglePersonal = nullptr;

private:
    engine::Sequence FitTexts();
    static void HoldInScroll(engine::UiScrollView* view, engine::UiText* text);

    engine::UiScrollView* m_scrollUsed = nullptr;
    engine::UiScrollView* m_scrollPersonal = nullptr;
    bool m_listening = false;
};
