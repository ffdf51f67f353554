#pragma once
// The sound source of one layer instance, sample by sample: pitch (sweep, vibrato, jitter), the
// oscillator or noise, the moving filter and the drive. The envelope is applied by the caller.

#include <vector>

#include "Biquad.h"
#include "Recipe.h"

namespace synth {

class LayerVoice {
public:
    // `pitchRatio` scales every frequency; `seedSalt` gives this instance its own noise.
    LayerVoice(const LayerSpec& layer, double pitchRatio, unsigned seedSalt, int sampleRate);

    // The source's sample `i` (time i / sampleRate from the instance's start); call with i = 0, 1, 2...
    double Next(std::size_t i);

private:
    double Frequency(std::size_t i, double t);
    double Source(double freq, double t);

    const LayerSpec& m_layer;
    double m_pitchRatio;
    int m_sampleRate;
    std::vector<double> m_ratios;  // unison copies
    std::vector<double> m_phases;
    double m_modPhase = 0.0;
    unsigned m_rng;
    double m_jitter = 0.0;
    std::size_t m_jitterEvery = 0;
    Biquad m_filter;
    double m_drive;
    double m_driveNorm;
};

}  // namespace synth
