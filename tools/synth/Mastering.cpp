#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace synth {

void BlockDc(std::vector<float>& samples, int sampleRate) {
    const double r = std::exp(-2.0 * M_PI * 20.0 / sampleRate);
    double prevIn = 0.0, prevOut = 0.0;
    for (float& s : samples) {
        const double out = s - prevIn + r * prevOut;
        prevIn = s;
        prevOut = out;
        s = static_cast<float>(out);
    }
}

void NormalizePeak(std::vector<std::vector<float>*> channels, double peakDb) {
    float peak = 0.0f;
    for (auto* c : channels) {
        for (float s : *c) peak = std::max(peak, std::fabs(s));
    }
    if (peak <= 0.0f) return;
    const auto scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (auto* c : channels) {
        for (float& s : *c) s *= scale;
    }
}

void Saturate(std::vector<std::vector<float>*> channels, double drive) {
    if (drive <= 0.0) return;
    NormalizePeak(channels, 0.0);
    const double norm = std::tanh(drive);
    for (auto* c : channels) {
        for (float& s : *c) s = static_cast<float>(std::tanh(drive * s) / norm);
    }
}

void FadeEnds(std::vector<float>& samples, int sampleRate, double inSec, double outSec) {
    const std::size_t n = samples.size();
    const auto in = std::min(n, static_cast<std::size_t>(inSec * sampleRate));
    const auto out = std::min(n, static_cast<std::size_t>(outSec * sampleRate));
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        // The very last sample reaches zero.
        const double u = static_cast<double>(i) / static_cast<double>(out > 1 ? out - 1 : 1);
        samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * u));
    }
}

void TrimSilentTail(std::vector<float>& samples, int sampleRate, double floorDb, double padSec) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const auto floor = static_cast<float>(peak * std::pow(10.0, floorDb / 20.0));
    std::size_t last = samples.size();
    while (last > 0 && std::fabs(samples[last - 1]) <= floor) --last;
    const std::size_t keep = std::min(samples.size(), last + static_cast<std::size_t>(padSec * sampleRate));
    samples.resize(keep);
}

}  // namespace synth
