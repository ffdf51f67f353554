#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// One biquad in direct form I, coefficients normalised by a0.
struct Stage {
    double b0, b1, b2, a1, a2;
};

// The two K-weighting stages for any sample rate (the standard gives them at 48 kHz; these are
// the analogue prototypes they come from).
std::vector<Stage> KWeighting(int sampleRate) {
    const double sr = sampleRate;
    const double shelfF = 1681.974450955533, shelfGainDb = 3.999843853973347, shelfQ = 0.7071752369554196;
    double k = std::tan(M_PI * shelfF / sr);
    const double vh = std::pow(10.0, shelfGainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / shelfQ + k * k;
    const Stage shelf{(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0,
                      2.0 * (k * k - 1.0) / a0, (1.0 - k / shelfQ + k * k) / a0};
    const double passF = 38.13547087602444, passQ = 0.5003270373238773;
    k = std::tan(M_PI * passF / sr);
    a0 = 1.0 + k / passQ + k * k;
    const Stage pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / passQ + k * k) / a0};
    return {shelf, pass};
}

// The K-weighted signal's square, sample by sample, summed over the channels.
std::vector<double> WeightedPower(const std::vector<const std::vector<float>*>& channels, int sampleRate) {
    std::size_t n = 0;
    for (const auto* c : channels) n = std::max(n, c->size());
    std::vector<double> power(n, 0.0);
    const std::vector<Stage> stages = KWeighting(sampleRate);
    for (const auto* c : channels) {
        std::vector<double> x(c->begin(), c->end());
        for (const Stage& s : stages) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (double& v : x) {
                const double y = s.b0 * v + s.b1 * x1 + s.b2 * x2 - s.a1 * y1 - s.a2 * y2;
                x2 = x1, x1 = v, y2 = y1, y1 = y;
                v = y;
            }
        }
        for (std::size_t i = 0; i < x.size(); ++i) power[i] += x[i] * x[i];
    }
    return power;
}

double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilenceLufs; }

// Mean power of every window of `window` samples, stepped by `step`, from a running sum.
std::vector<double> Windows(const std::vector<double>& power, std::size_t window, std::size_t step) {
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> out;
    if (window == 0 || power.size() < window) return out;
    for (std::size_t at = 0; at + window <= power.size(); at += step) {
        out.push_back((prefix[at + window] - prefix[at]) / static_cast<double>(window));
    }
    return out;
}

}  // namespace

double IntegratedLufs(const std::vector<const std::vector<float>*>& channels, int sampleRate) {
    const std::vector<double> power = WeightedPower(channels, sampleRate);
    const auto block = static_cast<std::size_t>(0.4 * sampleRate);
    std::vector<double> blocks = Windows(power, std::min(block, power.size()), std::max<std::size_t>(block / 4, 1));
    auto gatedMean = [&blocks](double gateLufs) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            if (Lufs(b) > gateLufs) sum += b, ++count;
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return kSilenceLufs;
    return Lufs(gatedMean(Lufs(absolute) - 10.0));
}

double MaxShortTermLufs(const std::vector<const std::vector<float>*>& channels, int sampleRate, double windowSec) {
    const std::vector<double> power = WeightedPower(channels, sampleRate);
    const std::size_t window = std::min(power.size(), static_cast<std::size_t>(windowSec * sampleRate));
    double best = 0;
    for (double w : Windows(power, window, std::max<std::size_t>(sampleRate / 100, 1))) best = std::max(best, w);
    return Lufs(best);
}

double LeadingSilenceSec(const std::vector<float>& samples, int sampleRate, double floorDb) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const auto floor = static_cast<float>(peak * std::pow(10.0, floorDb / 20.0));
    std::size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) <= floor) ++first;
    return static_cast<double>(first) / sampleRate;
}

}  // namespace synth
