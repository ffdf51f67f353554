#pragma once
// The base of every popup: the hooks the popup manager calls (back key, focus, defocus), the
// popup's button handlers, attached and detached as a set, and its hold on the game's time,
// released whenever it closes. A popup is built once from the template named like its class and
// kept; closing only hides it.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/PauseToken.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiButton.h"

class PopupBase : public engine::Behaviour {
public:
    // The back key was pressed while this popup is on top.
    virtual void AndroidBackKey() {}
    virtual void AddButtonEvent() {}
    virtual void RemoveButtonEvent() {}
    // It is the top again after the popup above it closed.
    virtual void OnFocus() {}
    // Another popup is about to open over it, or it is about to close.
    virtual void OnDefocus() {}
    // Takes the template's children the popup works with; once, before it first opens.
    virtual void BindTemplate(engine::UiBinder& bind) {}
    // Lets the game's time run again if this popup held it.
    void OnDisable() override { m_pause.Release(); }

    // Keeps the game paused until this popup closes: a pause handed on by the popup that opened it.
    void KeepGamePaused(engine::PauseToken pause) { m_pause = std::move(pause); }

    // The template's name, which is the class's name.
    const std::string& ClassName() const { return m_className; }
    void SetClassName(std::string name) { m_className = std::move(name); }

protected:
    // The game's time stops until this popup closes.
    void PauseGame() {
        if (!m_pause.IsHeld()) m_pause = engine::PauseToken::Hold();
    }
    engine::PauseToken TakePause() { return std::move(m_pause); }

    // A click handler on `button` until RemoveButtons(); a null button is skipped.
    void AddButton(engine::UiButton* button, std::function<void()> onClick);
    void RemoveButtons();

private:
    struct Attached {
        engine::UiButton* button;
        int id;
    };
    std::vector<Attached> m_buttons;
    std::string m_className;
    engine::PauseToken m_pause;
};
