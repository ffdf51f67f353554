#pragma once
// What the shell hands the scenes and popups it builds: the player's profile they show and act on
// (the app's own, or a film's sandbox while one plays). The popup manager holds the one context.

class Profile;
namespace engine {
class Behaviour;
}

struct ScreenContext {
    Profile* profile = nullptr;
};

// The profile of the screen `widget` belongs to: that of the nearest popup or scene above it, else
// the popup manager's (else the one in play, before there is a manager).
Profile& ScreenProfile(const engine::Behaviour& widget);
