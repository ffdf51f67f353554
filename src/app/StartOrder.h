#pragma once
// What start-up loads and starts, as named steps in their binding order: tables before saves,
// saves before runtime data, runtime data before the services and the rules, the rules before
// text and sound. The intro runs them; so do the headless modes.

#include <functional>
#include <string>
#include <vector>

#include "ui/shell/StartStep.h"

namespace brickfall {

struct StartOrderOptions {
    bool sound = false;       // open the sound device and follow the saved switches
    bool shapedText = false;  // bidi and Thai-aware text
    bool shell = false;       // the game changes levels through the shell's scenes
};

std::vector<StartStep> StartSteps(const StartOrderOptions& how);

}  // namespace brickfall
