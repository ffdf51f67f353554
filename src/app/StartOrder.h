#pragma once
// What start-up loads and starts, as named steps in their binding order: tables before saves,
// saves before runtime data, runtime data before the services and the rules, the rules before
// text and sound. The intro runs them; so do the headless modes.

#include <functional>
#include <string>
#include <vector>

namespace brickfall {

struct StartStep {
    const char* name;
    // False with one line in `error` stops start-up at this step.
    std::function<bool(std::string* error)> run;
};

struct StartOrderOptions {
    bool sound = false;       // open the sound device and follow the saved switches
    bool shapedText = false;  // bidi and Thai-aware text
    bool shell = false;       // the game changes levels through the shell's scenes
};

std::vector<StartStep> StartSteps(const StartOrderOptions& how);
// Runs the steps in order, telling `trace` each name before it runs; false at the first failure.
bool RunStartSteps(const std::vector<StartStep>& steps, std::string* error,
                   const std::function<void(const char*)>& trace = {});

}  // namespace brickfall
