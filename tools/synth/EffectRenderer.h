#pragma once
// Turns an effect recipe into a finished mono clip: layers summed, optional echo, cut to its
// maximum length, silent tail trimmed, faded at both ends, levelled to its peak.

#include <vector>

#include "Recipe.h"

namespace synth {

std::vector<float> RenderEffect(const EffectSpec& effect, int sampleRate);

}  // namespace synth
