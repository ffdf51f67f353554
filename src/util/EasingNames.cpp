#include "util/EasingNames.h"

#include "engine/ui/UiAnimation.h"
#include "util/EasingCurve.h"

namespace Util {

void RegisterEasingNames() {
    namespace E = EasingCurve;
    using Fn = float (*)(float, float, float);
    static const struct {
        const char* name;
        Fn fn;
    } kNames[] = {
        {"immediate", E::Immediate},
        {"linear", E::Linear},
        {"spring", E::Spring},
        {"easeInQuad", E::EaseInQuad},
        {"easeOutQuad", E::EaseOutQuad},
        {"easeInOutQuad", E::EaseInOutQuad},
        {"easeInCubic", E::EaseInCubic},
        {"easeOutCubic", E::EaseOutCubic},
        {"easeInOutCubic", E::EaseInOutCubic},
        {"easeInQuart", E::EaseInQuart},
        {"easeOutQuart", E::EaseOutQuart},
        {"easeInOutQuart", E::EaseInOutQuart},
        {"easeInQuint", E::EaseInQuint},
        {"easeOutQuint", E::EaseOutQuint},
        {"easeInOutQuint", E::EaseInOutQuint},
        {"easeInSine", E::EaseInSine},
        {"easeOutSine", E::EaseOutSine},
        {"easeInOutSine", E::EaseInOutSine},
        {"easeInExpo", E::EaseInExpo},
        {"easeOutExpo", E::EaseOutExpo},
        {"easeInOutExpo", E::EaseInOutExpo},
        {"easeInCirc", E::EaseInCirc},
        {"easeOutCirc", E::EaseOutCirc},
        {"easeInOutCirc", E::EaseInOutCirc},
        {"easeInBounce", E::EaseInBounce},
        {"easeOutBounce", E::EaseOutBounce},
        {"easeInOutBounce", E::EaseInOutBounce},
        {"easeInBack", E::EaseInBack},
        {"easeOutBack", E::EaseOutBack},
        {"easeInOutBack", E::EaseInOutBack},
        {"easeInElastic", E::EaseInElastic},
        {"easeOutElastic", E::EaseOutElastic},
        {"easeInOutElastic", E::EaseInOutElastic},
    };
    for (const auto& n : kNames) engine::RegisterEasing(n.name, n.fn);
}

}  // namespace Util
