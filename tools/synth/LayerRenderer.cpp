#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "LayerVoice.h"

namespace synth {
namespace {

// Linear attack, exponential decay towards the sustain level, and a release that eases to 0.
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

    LayerVoice voice(l, note.pitchRatio, note.seedSalt, sr);
    const double gain = l.gain * note.gain;
    constexpr double kTwoPi = 2.0 * M_PI;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sr;
        double amp = Envelope(l, hold, t) * gain;
        if (l.tremoloHz > 0.0) amp *= 1.0 - l.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * l.tremoloHz * t));
        out[first + i] += static_cast<float>(voice.Next(i) * amp);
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
