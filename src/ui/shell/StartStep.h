#pragma once
// One named step of start-up; the app lists them in their binding order and the intro runs them.

#include <functional>
#include <string>
#include <vector>

namespace brickfall {

struct StartStep {
    const char* name;
    // False with one line in `error` stops start-up at this step.
    std::function<bool(std::string* error)> run;
};

// Runs the steps in order, telling `trace` each name before it runs; false at the first failure.
bool RunStartSteps(const std::vector<StartStep>& steps, std::string* error,
                   const std::function<void(const char*)>& trace = {});

}  // namespace brickfall
