#pragma once
// One row of the language list, a recycled cell: the language named in its own words and script,
// marked when it is the one in use.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "text/LANGUAGE_TYPE.h"
#include "ui/lobby/LobbyRtl.h"

class UILanguageItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UILanguageItem";
    using Action = std::function<void(LANGUAGE_TYPE)>;

    engine::UiButton* m_btnLanguage = nullptr;
    engine::UiImage* m_imgBack = nullptr;
    engine::UiText* m_textName = nullptr;
    engine::Node* m_objMark = nullptr;
    std::string m_spriteCurrent = "ui/button_primary";
    std::string m_spriteOther = "ui/button_secondary";

    // Builds one row under `parent` (the list's content); null when its template is missing.
    static UILanguageItem* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);
    // `rightToLeft`: the list is read in Arabic, so the mark sits on the row's left.
    void SetData(LANGUAGE_TYPE language, bool current, bool rightToLeft, Action onChoose);
    LANGUAGE_TYPE Language() const { return m_language; }
    void OnDestroy() override;

private:
    LANGUAGE_TYPE m_language = LANGUAGE_TYPE::KO;
    Action m_onChoose;
    int m_clickId = 0;
    LobbyRtl::Mirror m_mirror;
};
