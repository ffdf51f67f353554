#include "Recipe.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

using nlohmann::json;

struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                            {"square", Wave::Square}, {"saw", Wave::Saw},
                                            {"noise", Wave::Noise},   {"fm", Wave::Fm}};
const std::map<std::string, FilterType> kFilters = {
    {"lp", FilterType::LowPass}, {"hp", FilterType::HighPass}, {"bp", FilterType::BandPass}};
const std::map<std::string, TrackKind> kKinds = {{"pad", TrackKind::Pad},
                                                 {"bass", TrackKind::Bass},
                                                 {"arp", TrackKind::Arp},
                                                 {"melody", TrackKind::Melody},
                                                 {"drum", TrackKind::Drum}};
const std::map<std::string, std::vector<int>> kQualities = {
    {"maj", {0, 4, 7}},          {"min", {0, 3, 7}},         {"maj7", {0, 4, 7, 11}}, {"min7", {0, 3, 7, 10}},
    {"dom7", {0, 4, 7, 10}},     {"sus2", {0, 2, 7}},        {"sus4", {0, 5, 7}},     {"add9", {0, 4, 7, 14}},
    {"min9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};

template <typename T>
T Lookup(const std::map<std::string, T>& table, const std::string& key, const char* what) {
    const auto it = table.find(key);
    if (it == table.end()) throw BadEntry(std::string("unknown ") + what + " \"" + key + "\"");
    return it->second;
}

// A frequency as a number of Hz or a note name ("A4").
double Frequency(const json& v) {
    if (v.is_number()) return v.get<double>();
    const int midi = ParseNoteName(v.get<std::string>());
    if (midi < 0) throw BadEntry("bad note name " + v.dump());
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int Midi(const json& v) {
    if (v.is_number_integer()) return v.get<int>();
    const int midi = ParseNoteName(v.get<std::string>());
    if (midi < 0) throw BadEntry("bad note name " + v.dump());
    return midi;
}

void ReadPair(const json& j, const char* key, double& a, double& b) {
    if (!j.contains(key)) return;
    const json& v = j.at(key);
    a = v.at(0).get<double>();
    b = v.at(1).get<double>();
}

LayerSpec ReadLayer(const json& j) {
    LayerSpec l;
    l.wave = Lookup(kWaves, j.value("wave", std::string("sine")), "wave");
    if (j.contains("freq")) l.freqHz = Frequency(j.at("freq"));
    if (j.contains("freqEnd")) l.freqEndHz = Frequency(j.at("freqEnd"));
    l.glideSec = j.value("glide", l.glideSec);
    if (j.contains("detune")) l.detuneCents = j.at("detune").get<std::vector<double>>();
    l.duty = j.value("duty", l.duty);
    l.fmRatio = j.value("fmRatio", l.fmRatio);
    l.fmIndex = j.value("fmIndex", l.fmIndex);
    l.fmIndexEnd = j.value("fmIndexEnd", l.fmIndexEnd);
    l.fmDecaySec = j.value("fmDecay", l.fmDecaySec);
    ReadPair(j, "vibrato", l.vibratoHz, l.vibratoSemis);
    ReadPair(j, "jitter", l.jitterHz, l.jitterSemis);
    ReadPair(j, "tremolo", l.tremoloHz, l.tremoloDepth);
    l.startSec = j.value("start", l.startSec);
    l.attackSec = j.value("attack", l.attackSec);
    l.decaySec = j.value("decay", l.decaySec);
    l.sustain = j.value("sustain", l.decaySec > 0.0 ? 0.0 : 1.0);
    // A plain decay rings until it is nearly silent (about -35 dB) unless told otherwise.
    l.holdSec = j.value("hold", l.decaySec > 0.0 && l.sustain == 0.0 ? 4.0 * l.decaySec : 0.0);
    l.releaseSec = j.value("release", l.releaseSec);
    if (j.contains("filter")) {
        const json& f = j.at("filter");
        l.filter = Lookup(kFilters, f.value("type", std::string("lp")), "filter");
        l.filterHz = f.value("freq", l.filterHz);
        l.filterEndHz = f.value("freqEnd", 0.0);
        l.filterGlideSec = f.value("glide", l.filterGlideSec);
        l.filterQ = f.value("q", l.filterQ);
    }
    l.drive = j.value("drive", l.drive);
    l.gain = j.value("gain", l.gain);
    l.seed = j.value("seed", l.seed);
    for (const json& n : j.value("notes", json::array())) {
        l.notes.push_back({n.at(0).get<double>(), n.at(1).get<double>(), n.size() > 2 ? n.at(2).get<double>() : 1.0});
    }
    return l;
}

// A list of layers, given inline or by the name of a shared voice.
std::vector<LayerSpec> ReadLayers(const json& j, const json& voices) {
    const json& list = j.is_string() ? voices.at(j.get<std::string>()) : j;
    std::vector<LayerSpec> out;
    for (const json& l : list) out.push_back(ReadLayer(l));
    if (out.empty()) throw BadEntry("no layers");
    return out;
}

ChordSpec ReadChord(const std::string& text) {
    const auto colon = text.find(':');
    ChordSpec c;
    c.rootMidi = ParseNoteName(text.substr(0, colon));
    if (c.rootMidi < 0) throw BadEntry("bad chord " + text);
    c.intervals = Lookup(kQualities, colon == std::string::npos ? "maj" : text.substr(colon + 1), "chord quality");
    return c;
}

TrackSpec ReadTrack(const json& j, const json& voices) {
    TrackSpec p;
    p.kind = Lookup(kKinds, j.at("kind").get<std::string>(), "track kind");
    p.voice = ReadLayers(j.at("voice"), voices);
    for (const json& r : j.value("bars", json::array())) p.barRanges.emplace_back(r.at(0), r.at(1));
    p.octave = j.value("octave", 0);
    p.send = j.value("send", 0.0);
    p.pan = j.value("pan", 0.0);
    p.panSpread = j.value("panSpread", 0.0);
    p.humanize = j.value("humanize", 0.0);
    if (j.contains("pattern")) p.patterns = {j.at("pattern").get<std::string>()};
    if (j.contains("patterns")) p.patterns = j.at("patterns").get<std::vector<std::string>>();
    p.fill = j.value("fill", std::string());
    p.fillEvery = j.value("fillEvery", 0);
    for (const json& s : j.value("steps", json::array())) {
        p.steps.push_back({s.at(0), s.at(1), s.at(2), s.at(3), s.size() > 4 ? s.at(4).get<double>() : 1.0});
    }
    p.rateSteps = j.value("rate", p.rateSteps);
    p.gate = j.value("gate", p.gate);
    if (j.contains("order")) p.order = j.at("order").get<std::vector<int>>();
    for (const json& m : j.value("melody", json::array())) {
        p.melody.push_back({m.at(0), m.at(1), Midi(m.at(2)), m.at(3), m.size() > 4 ? m.at(4).get<double>() : 1.0});
    }
    return p;
}

MusicSpec ReadMusic(const std::string& name, const json& j, const json& voices) {
    MusicSpec m;
    m.name = name;
    m.bpm = j.at("bpm");
    m.stepsPerBeat = j.value("stepsPerBeat", m.stepsPerBeat);
    m.beatsPerBar = j.value("beatsPerBar", m.beatsPerBar);
    m.lufs = j.value("lufs", m.lufs);
    m.tailSec = j.value("tail", m.tailSec);
    m.drive = j.value("drive", m.drive);
    for (const json& c : j.at("chords")) m.chords.push_back(ReadChord(c.get<std::string>()));
    for (const json& p : j.at("tracks")) m.tracks.push_back(ReadTrack(p, voices));
    if (j.contains("delay")) {
        const json& d = j.at("delay");
        m.delay.steps = d.value("steps", m.delay.steps);
        m.delay.feedback = d.value("feedback", m.delay.feedback);
        m.delay.lowpassHz = d.value("lowpass", m.delay.lowpassHz);
        m.delay.level = d.value("level", m.delay.level);
    }
    return m;
}

EffectSpec ReadEffect(const std::string& name, const json& j, const json& voices) {
    EffectSpec e;
    e.name = name;
    e.layers = ReadLayers(j.at("layers"), voices);
    e.maxLengthSec = j.value("maxLength", e.maxLengthSec);
    e.lufs = j.value("lufs", e.lufs);
    if (j.contains("echo")) {
        const json& d = j.at("echo");
        e.echo = {d.at("delay"), d.at("feedback"), d.at("mix")};
    }
    return e;
}

}  // namespace

int ParseNoteName(const std::string& name) {
    static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || kLetters.count(name[0]) == 0) return -1;
    int semis = kLetters.at(name[0]);
    std::size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    if (i >= name.size()) return -1;
    const std::string octaveText = name.substr(i);
    if (octaveText.find_first_not_of("-0123456789") != std::string::npos) return -1;
    return semis + 12 * (std::stoi(octaveText) + 1);
}

std::optional<Recipes> LoadRecipes(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const json root = json::parse(text.str(), nullptr, false);
    if (!in || root.is_discarded()) {
        std::fprintf(stderr, "synth: %s: cannot read or parse\n", path.c_str());
        return std::nullopt;
    }
    std::string entry = "(top)";
    try {
        Recipes r;
        r.sampleRate = root.value("sampleRate", r.sampleRate);
        const json voices = root.value("voices", json::object());
        const json targets = root.value("loudness", json::object());
        r.loudness.effects = targets.value("effects", r.loudness.effects);
        r.loudness.music = targets.value("music", r.loudness.music);
        r.loudness.toleranceLu = targets.value("tolerance", r.loudness.toleranceLu);
        r.loudness.ceilingDb = targets.value("ceilingDb", r.loudness.ceilingDb);
        for (const auto& [name, e] : root.at("effects").items()) {
            entry = "effects." + name;
            json recipe = e;
            if (!recipe.contains("lufs")) recipe["lufs"] = r.loudness.effects;
            r.effects.push_back(ReadEffect(name, recipe, voices));
        }
        for (const auto& [name, m] : root.at("music").items()) {
            entry = "music." + name;
            json recipe = m;
            if (!recipe.contains("lufs")) recipe["lufs"] = r.loudness.music;
            r.music.push_back(ReadMusic(name, recipe, voices));
        }
        return r;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "synth: %s: %s: %s\n", path.c_str(), entry.c_str(), e.what());
        return std::nullopt;
    }
}

}  // namespace synth
