#pragma once
// Turns a music recipe into a stereo loop whose last sample runs straight into its first:
// the loop is rendered once with a tail (ringing notes, echoes), and the tail is added onto
// the head, which is exactly what the head sounds like when the loop repeats.

#include <vector>

#include "Recipe.h"

namespace synth {

struct StereoLoop {
    std::vector<float> left;
    std::vector<float> right;
};

// Levelled to the recipe's integrated loudness, under `ceilingDb`.
StereoLoop RenderMusic(const MusicSpec& music, int sampleRate, double ceilingDb);

}  // namespace synth
