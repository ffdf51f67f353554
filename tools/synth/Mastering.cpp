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

void TrimSilentHead(std::vector<float>& samples, int sampleRate, double floorDb, double padSec) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const auto floor = static_cast<float>(peak * std::pow(10.0, floorDb / 20.0));
    std::size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) <= floor) ++first;
    const auto pad = static_cast<std::size_t>(padSec * sampleRate);
    const std::size_t cut = first > pad ? first - pad : 0;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(cut));
}

void Limit(std::vector<std::vector<float>*> channels, int sampleRate, double ceilingDb) {
    if (channels.empty()) return;
    const std::size_t n = channels[0]->size();
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
    std::vector<float> need(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float peak = 0.0f;
        for (auto* c : channels) peak = std::max(peak, std::fabs((*c)[i]));
        if (peak > ceiling) need[i] = ceiling / peak;
    }
    const auto ahead = static_cast<std::size_t>(0.001 * sampleRate);
    const double release = 1.0 - std::exp(-1.0 / (0.03 * sampleRate));
    // The lowest gain needed within the look-ahead, taken at once, released smoothly.
    std::vector<float> gain(n, 1.0f);
    double g = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        float lowest = 1.0f;
        for (std::size_t k = i; k < std::min(n, i + ahead + 1); ++k) lowest = std::min(lowest, need[k]);
        g = lowest < g ? lowest : g + (lowest - g) * release;
        gain[i] = static_cast<float>(g);
    }
    for (auto* c : channels) {
        for (std::size_t i = 0; i < n; ++i) (*c)[i] *= gain[i];
    }
}

double LevelToLoudness(std::vector<std::vector<float>*> channels, int sampleRate, double targetLufs, double ceilingDb,
                       const LoudnessMeter& meter) {
    std::vector<const std::vector<float>*> view(channels.begin(), channels.end());
    double reached = meter(view);
    for (int pass = 0; pass < 8 && std::fabs(reached - targetLufs) > 0.05; ++pass) {
        const auto scale = static_cast<float>(std::pow(10.0, (targetLufs - reached) / 20.0));
        for (auto* c : channels) {
            for (float& s : *c) s *= scale;
        }
        Limit(channels, sampleRate, ceilingDb);
        reached = meter(view);
    }
    return reached;
}

}  // namespace synth
