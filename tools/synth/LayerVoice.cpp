#include "LayerVoice.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr int kFilterUpdateSamples = 16;

// A small, fast generator: noise must be the same on every build. Returns -1..1.
double NextNoise(unsigned& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
}

// Band-limits the jumps of saw and square waves so high notes do not alias into hiss.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:  // starts at 0 rising, like the sine
            return phase < 0.25 ? 4.0 * phase : (phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            // A pulse narrower than half has a DC offset; the envelope would turn it into thumps.
            return v - (2.0 * duty - 1.0);
        }
        default:
            return 0.0;
    }
}

// Exponential glide from a to b over `sec`, then b.
double Glide(double a, double b, double sec, double t) {
    if (b <= 0.0 || a <= 0.0) return a;
    const double u = sec > 0.0 ? std::min(t / sec, 1.0) : 1.0;
    return a * std::exp(u * std::log(b / a));
}

}  // namespace

LayerVoice::LayerVoice(const LayerSpec& layer, double pitchRatio, unsigned seedSalt, int sampleRate)
    : m_layer(layer),
      m_pitchRatio(pitchRatio),
      m_sampleRate(sampleRate),
      m_rng((layer.seed * 2654435761u) ^ (seedSalt * 40503u + 1u)),
      m_drive(1.0 + layer.drive),
      m_driveNorm(std::tanh(1.0 + layer.drive)) {
    m_ratios = {1.0};
    if (!layer.detuneCents.empty()) {
        m_ratios.clear();
        for (double c : layer.detuneCents) m_ratios.push_back(std::exp2(c / 1200.0));
    }
    m_phases.assign(m_ratios.size(), 0.0);
    for (std::size_t v = 1; v < m_phases.size(); ++v) m_phases[v] = 0.37 * static_cast<double>(v);
    if (layer.jitterHz > 0.0) m_jitterEvery = static_cast<std::size_t>(sampleRate / layer.jitterHz) + 1;
}

double LayerVoice::Frequency(std::size_t i, double t) {
    const LayerSpec& l = m_layer;
    double freq = Glide(l.freqHz * m_pitchRatio, l.freqEndHz * m_pitchRatio, l.glideSec, t);
    if (m_jitterEvery > 0 && i % m_jitterEvery == 0) m_jitter = l.jitterSemis * NextNoise(m_rng);
    const double semis = m_jitter + (l.vibratoHz > 0.0 ? l.vibratoSemis * std::sin(kTwoPi * l.vibratoHz * t) : 0.0);
    return semis != 0.0 ? freq * std::exp2(semis / 12.0) : freq;
}

double LayerVoice::Source(double freq, double t) {
    const LayerSpec& l = m_layer;
    const double sr = m_sampleRate;
    if (l.wave == Wave::Noise) return NextNoise(m_rng);
    if (l.wave == Wave::Fm) {
        const double index = l.fmIndexEnd + (l.fmIndex - l.fmIndexEnd) * std::exp(-t / l.fmDecaySec);
        const double s = std::sin(kTwoPi * m_phases[0] + index * std::sin(kTwoPi * m_modPhase));
        m_modPhase = std::fmod(m_modPhase + freq * l.fmRatio / sr, 1.0);
        m_phases[0] = std::fmod(m_phases[0] + freq / sr, 1.0);
        return s;
    }
    double s = 0.0;
    for (std::size_t v = 0; v < m_ratios.size(); ++v) {
        const double dt = freq * m_ratios[v] / sr;
        s += Oscillator(l.wave, m_phases[v], dt, l.duty);
        m_phases[v] += dt;
        m_phases[v] -= std::floor(m_phases[v]);
    }
    return s / std::sqrt(static_cast<double>(m_ratios.size()));
}

double LayerVoice::Next(std::size_t i) {
    const LayerSpec& l = m_layer;
    const double t = static_cast<double>(i) / m_sampleRate;
    double s = Source(Frequency(i, t), t);
    if (l.filter != FilterType::None) {
        if (i % kFilterUpdateSamples == 0) {
            m_filter.Set(l.filter, Glide(l.filterHz, l.filterEndHz, l.filterGlideSec, t), l.filterQ, m_sampleRate);
        }
        s = m_filter.Process(s);
    }
    if (l.drive > 0.0) s = std::tanh(s * m_drive) / m_driveNorm;
    return s;
}

}  // namespace synth
