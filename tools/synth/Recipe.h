#pragma once
// The sound recipes as the synthesizer reads them from sounds.json: layers (one oscillator or
// noise source with its pitch sweep, envelope, filter and modulation), effects made of layers,
// and music loops made of tracks that play layers over a chord progression.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Fm };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct NoteOffset {
    double timeSec = 0.0;
    double semitones = 0.0;
    double gain = 1.0;
};

struct LayerSpec {
    Wave wave = Wave::Sine;
    double freqHz = 440.0;
    double freqEndHz = 0.0;           // 0: no sweep
    double glideSec = 0.1;            // time of the (exponential) sweep
    std::vector<double> detuneCents;  // unison copies; empty = one voice
    double duty = 0.5;
    double fmRatio = 2.0, fmIndex = 0.0, fmIndexEnd = 0.0, fmDecaySec = 0.2;
    double vibratoHz = 0.0, vibratoSemis = 0.0;
    double jitterHz = 0.0, jitterSemis = 0.0;  // random pitch steps (buzz, crackle)
    double tremoloHz = 0.0, tremoloDepth = 0.0;
    double startSec = 0.0;
    double attackSec = 0.002, holdSec = 0.0, decaySec = 0.0, sustain = 1.0, releaseSec = 0.01;
    FilterType filter = FilterType::None;
    double filterHz = 1000.0, filterEndHz = 0.0, filterGlideSec = 0.1, filterQ = 0.707;
    double drive = 0.0;  // tanh saturation amount
    double gain = 1.0;
    unsigned seed = 1;
    std::vector<NoteOffset> notes;  // copies of the layer at these times and pitches

    double LengthSec() const { return attackSec + holdSec + releaseSec; }
};

struct EchoSpec {
    double delaySec = 0.0;
    double feedback = 0.0;
    double mix = 0.0;
};

struct EffectSpec {
    std::string name;
    std::vector<LayerSpec> layers;
    double maxLengthSec = 0.95;
    double lufs = -18.0;  // the loudest short-term loudness (the file's "loudness" unless the recipe's own)
    EchoSpec echo;
};

struct ChordSpec {
    int rootMidi = 48;
    std::vector<int> intervals;
};

enum class TrackKind { Pad, Bass, Arp, Melody, Drum };

struct StepNote {
    int step = 0;
    int tone = 0;  // index into the chord's tones, counting up through octaves
    int octave = 0;
    double lengthSteps = 1.0;
    double velocity = 1.0;
};

struct MelodyNote {
    int bar = 0;
    int step = 0;
    int midi = 60;
    double lengthSteps = 1.0;
    double velocity = 1.0;
};

struct TrackSpec {
    TrackKind kind = TrackKind::Pad;
    std::vector<LayerSpec> voice;
    std::vector<std::pair<int, int>> barRanges;  // [from, to) bars where it plays; empty = all
    int octave = 0;
    double send = 0.0;       // into the delay
    double pan = 0.0;        // -1 left .. 1 right
    double panSpread = 0.0;  // alternate notes left and right by this much
    double humanize = 0.0;   // random velocity spread
    // Drums: one pattern per bar, cycled; "fill" replaces it every `fillEvery` bars.
    std::vector<std::string> patterns;
    std::string fill;
    int fillEvery = 0;
    // Bass: a step pattern per bar. Arp: a step rate and a tone order.
    std::vector<StepNote> steps;
    int rateSteps = 2;
    double gate = 0.9;
    std::vector<int> order;
    // Melody: explicit notes.
    std::vector<MelodyNote> melody;
};

struct DelaySpec {
    double steps = 3.0;
    double feedback = 0.3;
    double lowpassHz = 3000.0;
    double level = 1.0;
};

struct MusicSpec {
    std::string name;
    double bpm = 100.0;
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    double lufs = -24.0;            // integrated loudness
    double drive = 0.0;             // soft saturation of the whole mix: louder without clipping
    std::vector<ChordSpec> chords;  // one per bar, the loop's whole length
    std::vector<TrackSpec> tracks;
    DelaySpec delay;
    double tailSec = 5.0;
};

struct LoudnessTargets {
    double effects = -18.0;
    double music = -24.0;
    double toleranceLu = 1.0;  // a clip further from its target fails the build
    double ceilingDb = -1.0;   // no sample above this
};

struct Recipes {
    int sampleRate = 44100;
    LoudnessTargets loudness;
    std::vector<EffectSpec> effects;
    std::vector<MusicSpec> music;
};

// Reads the recipe file; on a bad file, prints one line naming the file and entry and returns nothing.
std::optional<Recipes> LoadRecipes(const std::string& path);

// "C4" -> 60, "F#3" -> 54, "Bb2" -> 46; -1 when it is not a note name.
int ParseNoteName(const std::string& name);

}  // namespace synth
