#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "LayerRenderer.h"
#include "Loudness.h"
#include "Mastering.h"

namespace synth {
namespace {

struct Note {
    double startSec;
    int midi;  // -1: unpitched (drums play their voice as written)
    double lengthSec;
    double velocity;
    double pan;
};

struct Timing {
    double stepSec;
    int barSteps;
    double BarSec() const { return stepSec * barSteps; }
};

bool PlaysInBar(const TrackSpec& track, int bar) {
    if (track.barRanges.empty()) return true;
    return std::any_of(track.barRanges.begin(), track.barRanges.end(),
                       [bar](const auto& r) { return bar >= r.first && bar < r.second; });
}

int ChordTone(const ChordSpec& chord, int index) {
    const int n = static_cast<int>(chord.intervals.size());
    const int octave = index >= 0 ? index / n : -((-index + n - 1) / n);
    return chord.rootMidi + chord.intervals[static_cast<std::size_t>(index - octave * n)] + 12 * octave;
}

double DrumVelocity(char c) {
    switch (c) {
        case 'X':
            return 1.0;
        case 'x':
            return 0.7;
        case 'o':
            return 0.45;
        default:
            return 0.0;
    }
}

void PadNotes(const TrackSpec& track, const ChordSpec& chord, double barStart, const Timing& tm,
              std::vector<Note>& out) {
    for (std::size_t i = 0; i < chord.intervals.size(); ++i) {
        out.push_back(
            {barStart, ChordTone(chord, static_cast<int>(i)) + 12 * track.octave, tm.BarSec(), 1.0, track.pan});
    }
}

void BassNotes(const TrackSpec& track, const ChordSpec& chord, double barStart, const Timing& tm,
               std::vector<Note>& out) {
    for (const StepNote& s : track.steps) {
        out.push_back({barStart + s.step * tm.stepSec, ChordTone(chord, s.tone) + 12 * (track.octave + s.octave),
                       s.lengthSteps * tm.stepSec, s.velocity, track.pan});
    }
}

void ArpNotes(const TrackSpec& track, const ChordSpec& chord, double barStart, const Timing& tm,
              std::vector<Note>& out) {
    if (track.order.empty() || track.rateSteps <= 0) return;
    int k = 0;
    for (int step = 0; step < tm.barSteps; step += track.rateSteps, ++k) {
        const int tone = track.order[static_cast<std::size_t>(k) % track.order.size()];
        const double pan = track.pan + (k % 2 == 0 ? -track.panSpread : track.panSpread);
        out.push_back({barStart + step * tm.stepSec, ChordTone(chord, tone) + 12 * track.octave,
                       track.rateSteps * tm.stepSec * track.gate, 1.0, pan});
    }
}

void MelodyNotes(const TrackSpec& track, int bar, double barStart, const Timing& tm, std::vector<Note>& out) {
    for (const MelodyNote& m : track.melody) {
        if (m.bar != bar) continue;
        out.push_back({barStart + m.step * tm.stepSec, m.midi + 12 * track.octave, m.lengthSteps * tm.stepSec,
                       m.velocity, track.pan});
    }
}

void DrumNotes(const TrackSpec& track, int bar, double barStart, const Timing& tm, std::vector<Note>& out) {
    if (track.patterns.empty()) return;
    const bool fill = track.fillEvery > 0 && !track.fill.empty() && (bar + 1) % track.fillEvery == 0;
    const std::string& pattern =
        fill ? track.fill : track.patterns[static_cast<std::size_t>(bar) % track.patterns.size()];
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        const double v = DrumVelocity(pattern[step]);
        if (v > 0.0) out.push_back({barStart + step * tm.stepSec, -1, tm.stepSec, v, track.pan});
    }
}

void BarNotes(const TrackSpec& track, const ChordSpec& chord, int bar, const Timing& tm, std::vector<Note>& out) {
    const double barStart = bar * tm.BarSec();
    switch (track.kind) {
        case TrackKind::Pad:
            PadNotes(track, chord, barStart, tm, out);
            break;
        case TrackKind::Bass:
            BassNotes(track, chord, barStart, tm, out);
            break;
        case TrackKind::Arp:
            ArpNotes(track, chord, barStart, tm, out);
            break;
        case TrackKind::Melody:
            MelodyNotes(track, bar, barStart, tm, out);
            break;
        case TrackKind::Drum:
            DrumNotes(track, bar, barStart, tm, out);
            break;
    }
}

// Adds every note of `track` into the mix and its share into the delay send.
void RenderTrack(const TrackSpec& track, const MusicSpec& music, const Timing& tm, int sr, StereoLoop& mix,
                 std::vector<float>& send, unsigned trackIndex) {
    std::vector<Note> notes;
    for (int bar = 0; bar < static_cast<int>(music.chords.size()); ++bar) {
        if (PlaysInBar(track, bar)) BarNotes(track, music.chords[static_cast<std::size_t>(bar)], bar, tm, notes);
    }
    unsigned salt = trackIndex * 100003u;
    std::vector<float> one;
    for (const Note& n : notes) {
        ++salt;
        one.clear();
        NoteParams params;
        params.pitchRatio = n.midi < 0 ? 1.0 : std::exp2((n.midi - 69) / 12.0);
        params.seedSalt = salt;
        const double wobble = track.humanize * (std::fmod(salt * 0.6180339887, 1.0) - 0.5) * 2.0;
        params.gain = n.velocity * (1.0 + wobble);
        for (const LayerSpec& layer : track.voice) {
            params.holdSec = n.midi < 0 ? -1.0 : std::max(0.0, n.lengthSec - layer.attackSec);
            RenderLayer(layer, params, sr, 0.0, one);
        }
        const auto first = static_cast<std::size_t>(std::round(n.startSec * sr));
        const double angle = (std::clamp(n.pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
        const auto gl = static_cast<float>(std::cos(angle) * M_SQRT2);
        const auto gr = static_cast<float>(std::sin(angle) * M_SQRT2);
        const auto sendGain = static_cast<float>(track.send);
        const std::size_t end = std::min(one.size(), mix.left.size() - std::min(first, mix.left.size()));
        for (std::size_t i = 0; i < end; ++i) {
            mix.left[first + i] += one[i] * gl;
            mix.right[first + i] += one[i] * gr;
            send[first + i] += one[i] * sendGain;
        }
    }
}

// A ping-pong echo: the send enters on the left, each repeat crosses to the other side, darker.
void AddDelay(const DelaySpec& d, const Timing& tm, int sr, const std::vector<float>& send, StereoLoop& mix) {
    const auto delay = static_cast<std::size_t>(d.steps * tm.stepSec * sr);
    if (delay == 0 || d.level <= 0.0) return;
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    Biquad toneL, toneR;
    toneL.Set(FilterType::LowPass, d.lowpassHz, 0.707, sr);
    toneR.Set(FilterType::LowPass, d.lowpassHz, 0.707, sr);
    const auto fb = static_cast<float>(d.feedback);
    const auto level = static_cast<float>(d.level);
    for (std::size_t i = 0; i < send.size(); ++i) {
        const std::size_t k = i % delay;
        const float outL = lineL[k];
        const float outR = lineR[k];
        lineL[k] = static_cast<float>(toneL.Process(send[i] + fb * outR));
        lineR[k] = static_cast<float>(toneR.Process(fb * outL));
        mix.left[i] += level * outL;
        mix.right[i] += level * outR;
    }
}

void FoldTail(std::vector<float>& x, std::size_t loopSamples) {
    for (std::size_t i = loopSamples; i < x.size(); ++i) x[(i - loopSamples) % loopSamples] += x[i];
    x.resize(loopSamples);
}

}  // namespace

StereoLoop RenderMusic(const MusicSpec& music, int sampleRate, double ceilingDb) {
    const Timing tm{60.0 / music.bpm / music.stepsPerBeat, music.stepsPerBeat * music.beatsPerBar};
    const auto loopSamples = static_cast<std::size_t>(std::llround(music.chords.size() * tm.BarSec() * sampleRate));
    const std::size_t total = loopSamples + static_cast<std::size_t>(music.tailSec * sampleRate);
    StereoLoop mix{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    std::vector<float> send(total, 0.0f);
    for (std::size_t p = 0; p < music.tracks.size(); ++p) {
        RenderTrack(music.tracks[p], music, tm, sampleRate, mix, send, static_cast<unsigned>(p));
    }
    AddDelay(music.delay, tm, sampleRate, send, mix);
    // Before the fold: the filter's own response then lies inside the tail and wraps with it.
    BlockDc(mix.left, sampleRate);
    BlockDc(mix.right, sampleRate);
    FoldTail(mix.left, loopSamples);
    FoldTail(mix.right, loopSamples);
    Saturate({&mix.left, &mix.right}, music.drive);
    LevelToLoudness({&mix.left, &mix.right}, sampleRate, music.lufs, ceilingDb,
                    [sampleRate](const auto& channels) { return IntegratedLufs(channels, sampleRate); });
    return mix;
}

}  // namespace synth
