#pragma once
// The application driver: one per run, placed in the intro and kept across every scene. Each
// frame it routes the back key to the popup manager and counts play time; it saves when the app
// goes to the background or quits, and on a return to the foreground lets the scene check first,
// then re-arms the advertising resume flag.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class Main : public engine::Behaviour {
public:
    // Scenes that react to a return to the app (the game's pause) listen here, so they run before
    // the flag is re-armed.
    static engine::Event& ResumeNotice();
    // Shows the desktop stand-in's video screen (the services' popup; set with the scenes).
    static std::function<void()>& VideoScreen();

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dtSec) override;

private:
    void OnResume();

    engine::Subscription m_resumeSub;
    engine::Subscription m_videoSub;  // the desktop stand-in's video screen
    int m_backListener = 0;
    bool m_backDown = false;
};
