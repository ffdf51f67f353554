#pragma once
// Turns an effect recipe into a finished mono clip: layers summed, optional echo, cut to its
// maximum length, silence trimmed at both ends, levelled to its loudness under `ceilingDb`, faded
// at both ends.

#include <vector>

#include "Recipe.h"

namespace synth {

std::vector<float> RenderEffect(const EffectSpec& effect, int sampleRate, double ceilingDb);

}  // namespace synth
