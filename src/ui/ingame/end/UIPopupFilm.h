#pragma once
// Over a film of the last shot: the banner that says it is a replay and the button that skips back
// to the result. Its dimming layer (clear) takes every touch, so the game beneath only plays.

#include <functional>

#include "engine/core/Event.h"
#include "ui/shell/PopupBase.h"

class UIPopupFilm : public PopupBase {
public:
    static constexpr const char* kClassName = "UIPopupFilm";

    engine::UiButton* m_btnSkip = nullptr;
    // The skip button and the back key; the film's owner ends the film and closes the popup.
    std::function<void()> m_actionSkip;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void Skip();
};
