#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr int kFilterUpdateSamples = 16;

// A small, fast generator: noise must be the same on every build.
struct Rng {
    unsigned state;
    double Next() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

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

double Envelope(const LayerSpec& l, double hold, double t) {
    auto body = [&](double tt) {
        if (tt < l.attackSec) return l.attackSec > 0.0 ? tt / l.attackSec : 1.0;
        if (l.decaySec <= 0.0) return 1.0;
        return l.sustain + (1.0 - l.sustain) * std::exp(-(tt - l.attackSec) / l.decaySec);
    };
    const double releaseStart = l.attackSec + hold;
    if (t < releaseStart) return body(t);
    if (l.releaseSec <= 0.0) return 0.0;
    const double u = (t - releaseStart) / l.releaseSec;
    return u >= 1.0 ? 0.0 : body(releaseStart) * (1.0 - u) * (1.0 - u);
}

void RenderOne(const LayerSpec& l, const NoteParams& note, int sr, double startSec, std::vector<float>& out) {
    const double hold = note.holdSec >= 0.0 ? note.holdSec : l.holdSec;
    const double lengthSec = l.attackSec + hold + l.releaseSec;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(startSec * sr)));
    const auto count = static_cast<std::size_t>(std::ceil(lengthSec * sr));
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    std::vector<double> ratios = {1.0};
    if (!l.detuneCents.empty()) {
        ratios.clear();
        for (double c : l.detuneCents) ratios.push_back(std::exp2(c / 1200.0));
    }
    std::vector<double> phases(ratios.size(), 0.0);
    for (std::size_t v = 1; v < phases.size(); ++v) phases[v] = 0.37 * static_cast<double>(v);
    double modPhase = 0.0;
    Rng rng{(l.seed * 2654435761u) ^ (note.seedSalt * 40503u + 1u)};
    double jitter = 0.0;
    const std::size_t jitterEvery = l.jitterHz > 0.0 ? static_cast<std::size_t>(sr / l.jitterHz) + 1 : 0;
    Biquad filter;
    const double drive = 1.0 + l.drive;
    const double driveNorm = std::tanh(drive);
    const double voices = 1.0 / std::sqrt(static_cast<double>(ratios.size()));

    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sr;
        double freq = Glide(l.freqHz * note.pitchRatio, l.freqEndHz * note.pitchRatio, l.glideSec, t);
        if (jitterEvery > 0 && i % jitterEvery == 0) jitter = l.jitterSemis * rng.Next();
        const double semis = jitter + (l.vibratoHz > 0.0 ? l.vibratoSemis * std::sin(kTwoPi * l.vibratoHz * t) : 0.0);
        if (semis != 0.0) freq *= std::exp2(semis / 12.0);

        double s = 0.0;
        if (l.wave == Wave::Noise) {
            s = rng.Next();
        } else if (l.wave == Wave::Fm) {
            const double index = l.fmIndexEnd + (l.fmIndex - l.fmIndexEnd) * std::exp(-t / l.fmDecaySec);
            s = std::sin(kTwoPi * phases[0] + index * std::sin(kTwoPi * modPhase));
            modPhase = std::fmod(modPhase + freq * l.fmRatio / sr, 1.0);
            phases[0] = std::fmod(phases[0] + freq / sr, 1.0);
        } else {
            for (std::size_t v = 0; v < ratios.size(); ++v) {
                const double dt = freq * ratios[v] / sr;
                s += Oscillator(l.wave, phases[v], dt, l.duty);
                phases[v] += dt;
                phases[v] -= std::floor(phases[v]);
            }
            s *= voices;
        }
        if (l.filter != FilterType::None) {
            if (i % kFilterUpdateSamples == 0) {
                filter.Set(l.filter, Glide(l.filterHz, l.filterEndHz, l.filterGlideSec, t), l.filterQ, sr);
            }
            s = filter.Process(s);
        }
        if (l.drive > 0.0) s = std::tanh(s * drive) / driveNorm;
        double amp = Envelope(l, hold, t) * l.gain * note.gain;
        if (l.tremoloHz > 0.0) amp *= 1.0 - l.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * l.tremoloHz * t));
        out[first + i] += static_cast<float>(s * amp);
    }
}

}  // namespace

void RenderLayer(const LayerSpec& layer, const NoteParams& note, int sampleRate, double startSec,
                 std::vector<float>& out) {
    const double at = startSec + layer.startSec;
    if (layer.notes.empty()) {
        RenderOne(layer, note, sampleRate, at, out);
        return;
    }
    unsigned salt = note.seedSalt;
    for (const NoteOffset& n : layer.notes) {
        NoteParams copy = note;
        copy.pitchRatio *= std::exp2(n.semitones / 12.0);
        copy.gain *= n.gain;
        copy.seedSalt = ++salt;
        RenderOne(layer, copy, sampleRate, at + n.timeSec, out);
    }
}

}  // namespace synth
