#pragma once
// Application lifecycle notices for the game: save now (going to the background, terminating,
// quitting), focus regained, back in the foreground. Raised on the thread SDL reports them on.

#include "engine/core/Event.h"

namespace engine {

struct AppEvents {
    static Event& SaveNeeded();
    static Event& FocusGained();
    static Event& EnteredForeground();
    // The game asks to end (the exit question's yes): the window closes after this frame.
    static Event& QuitAsked();
    // Development builds: F5 asks to read changed screen templates again.
    static Event& ReloadAsked();
    static void Reset();
};

}  // namespace engine
