#pragma once
// The game's start-up and shut-down around the engine, in the binding order: resources and
// preferences, tables, saves, runtime data, services, rules, then text and sound.

#include <string>

#include "app/CommandLine.h"

class Profile;

namespace brickfall {

struct StartupOptions {
    bool window = false;      // a real window: sound device, save on background
    bool shapedText = false;  // bidi and Thai-aware text (anything that draws text)
};

// Resources, preferences, the rules' hooks, the device services and the save point: what must
// stand before the start steps run (the intro runs them itself). False when another game holds the
// preferences folder: nothing of it is read, and PrefsRefusal says so in one line.
bool PrepareStart(const CommandLine& options, bool window);
const std::string& PrefsRefusal();
// The player's profile the app made at PrepareStart; it lives until ShutDownGame.
Profile& AppProfile();
// PrepareStart, then every start step at once. False with one line in `error` when content needed to run is missing or
// broken.
bool StartGame(const CommandLine& options, const StartupOptions& how, std::string* error);
// Saves what is owed and releases sound, text and the engine's scenes; false when the save failed.
bool ShutDownGame();

}  // namespace brickfall
