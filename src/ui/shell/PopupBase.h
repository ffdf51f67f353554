#pragma once
// The base of every popup: the hooks the popup manager calls (back key, focus, defocus), and what
// the popup holds only while it is open, let go whenever it closes: its button handlers, what it
// listens to, and its hold on the game's time. A popup is built once from the template named
// like its class and kept; closing only hides it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/PauseToken.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiButton.h"
#include "ui/shell/ScreenContext.h"

class PopupBase : public engine::Behaviour {
public:
    // The back key was pressed while this popup is on top.
    virtual void AndroidBackKey() {}
    virtual void AddButtonEvent() {}
    // The buttons go quiet as the popup starts closing; AddButtonEvent adds them again.
    virtual void RemoveButtonEvent() { RemoveButtons(); }
    // It is the top again after the popup above it closed.
    virtual void OnFocus() {}
    // Another popup is about to open over it, or it is about to close.
    virtual void OnDefocus() {}
    // Asked to open while already open (a gem counter's shop button inside the shop).
    virtual void OnOpenedAgain() {}
    // Takes the template's children the popup works with; once, before it first opens.
    virtual void BindTemplate(engine::UiBinder& bind) {}
    // Lets go of the buttons, the events and the game's time it held.
    void OnDisable() override;

    // Keeps the game paused until this popup closes: a pause handed on by the popup that opened it.
    void KeepGamePaused(engine::PauseToken pause) { m_pause = std::move(pause); }

    // The profile the popup shows and acts on, from the context the popup manager built it with.
    Profile& PlayerProfile() const;
    void SetContext(const ScreenContext* context) { m_context = context; }

    // The template's name, which is the class's name.
    const std::string& ClassName() const { return m_className; }
    void SetClassName(std::string name) { m_className = std::move(name); }

protected:
    // The game's time stops until this popup closes.
    void PauseGame() {
        if (!m_pause.IsHeld()) m_pause = engine::PauseToken::Hold();
    }
    engine::PauseToken TakePause() { return std::move(m_pause); }

    // Hears `event` until the popup closes.
    template <typename... Args, typename F>
    void Listen(engine::BasicEvent<Args...>& event, F&& handler) {
        m_listening.emplace_back(event, std::forward<F>(handler));
    }

    // A click handler on `button` until the popup closes (or RemoveButtons()); a null button is
    // skipped.
    void AddButton(engine::UiButton* button, std::function<void()> onClick);
    void RemoveButtons();

private:
    struct Attached {
        engine::UiButton* button;
        int id;
    };
    std::vector<Attached> m_buttons;
    std::vector<engine::Subscription> m_listening;
    std::string m_className;
    engine::PauseToken m_pause;
    const ScreenContext* m_context = nullptr;
};
