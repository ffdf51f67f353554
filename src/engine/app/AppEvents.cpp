#include "engine/app/AppEvents.h"

namespace engine {

Event& AppEvents::SaveNeeded() {
    static Event e;
    return e;
}

Event& AppEvents::FocusGained() {
    static Event e;
    return e;
}

Event& AppEvents::EnteredForeground() {
    static Event e;
    return e;
}

Event& AppEvents::QuitAsked() {
    static Event e;
    return e;
}

Event& AppEvents::ReloadAsked() {
    static Event e;
    return e;
}

void AppEvents::Reset() {
    SaveNeeded().Clear();
    FocusGained().Clear();
    EnteredForeground().Clear();
    QuitAsked().Clear();
    ReloadAsked().Clear();
}

}  // namespace engine
