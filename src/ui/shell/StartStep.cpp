#include "ui/shell/StartStep.h"

namespace brickfall {

bool RunStartSteps(const std::vector<StartStep>& steps, std::string* error,
                   const std::function<void(const char*)>& trace) {
    for (const StartStep& step : steps) {
        if (trace) trace(step.name);
        if (!step.run(error)) return false;
    }
    return true;
}

}  // namespace brickfall
