#pragma once
// Renders one layer of a recipe, with all its note copies, by adding it into a mono buffer.

#include <vector>

#include "Recipe.h"

namespace synth {

struct NoteParams {
    double pitchRatio = 1.0;  // multiplies every frequency of the layer
    double holdSec = -1.0;    // replaces the layer's hold when >= 0 (a note's length)
    double gain = 1.0;
    unsigned seedSalt = 0;  // gives each note its own noise
};

// Adds `layer` into `out` from `startSec` on (plus the layer's own start); grows `out` as needed.
void RenderLayer(const LayerSpec& layer, const NoteParams& note, int sampleRate, double startSec,
                 std::vector<float>& out);

}  // namespace synth
