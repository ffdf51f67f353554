#pragma once
// What the renderer checks of every clip it writes, and the table of a folder of clips: loudness
// (short-term for effects, integrated for music), peak and the silence before the sound.

#include <string>
#include <vector>

#include "Recipe.h"

namespace synth {

constexpr double kMaxLeadingSilenceSec = 0.005;

struct ClipMeasure {
    int channels = 0;
    double seconds = 0;
    double lufs = 0;           // short-term (mono effects) or integrated (stereo music)
    double shortTermLufs = 0;  // the loudest short-term window
    double peakDb = 0;
    double leadSec = 0;
};

ClipMeasure MeasureClip(const std::vector<const std::vector<float>*>& channels, int sampleRate);
// Prints one line for each target the clip misses; true when it meets them all.
bool MeetsTargets(const std::string& name, const ClipMeasure& m, double targetLufs, const LoudnessTargets& targets);
// Reads every 16-bit WAV file in `dir` and prints a row each, by name; false when one is unreadable.
bool PrintLoudnessTable(const std::string& dir);

}  // namespace synth
