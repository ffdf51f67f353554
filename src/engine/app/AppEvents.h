#pragma once
// Application lifecycle notices for the game: save now (going to the background, terminating,
// quitting), focus regained, back in the foreground. Raised on the thread SDL reports them on.

#include "engine/core/Event.h"

namespace engine {

struct AppEvents {
    static Event& SaveNeeded();
    static Event& FocusGained();
    static Event& EnteredForeground();
    static void Reset();
};

}  // namespace engine
