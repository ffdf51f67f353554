#include "ClipReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Loudness.h"

namespace synth {
namespace {

double PeakDb(const std::vector<const std::vector<float>*>& channels) {
    float peak = 0.0f;
    for (const auto* c : channels) {
        for (float s : *c) peak = std::max(peak, std::fabs(s));
    }
    return peak > 0 ? 20.0 * std::log10(peak) : kSilenceLufs;
}

// The 16-bit PCM files this tool writes: one buffer per channel, and the sample rate.
bool ReadWav16(const std::string& path, std::vector<std::vector<float>>* channels, int* sampleRate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&b](std::size_t at) { return static_cast<unsigned>(b[at] | (b[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return static_cast<std::size_t>(u16(at) | (u16(at + 2) << 16)); };
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return false;
    std::size_t at = 12, count = 0;
    unsigned numChannels = 0, bits = 0;
    while (at + 8 <= b.size()) {
        const std::string tag(b.begin() + static_cast<std::ptrdiff_t>(at),
                              b.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = u32(at + 4);
        if (tag == "fmt " && at + 24 <= b.size()) {
            numChannels = u16(at + 10);
            *sampleRate = static_cast<int>(u32(at + 12));
            bits = u16(at + 22);
        } else if (tag == "data" && numChannels > 0 && bits == 16) {
            count = std::min(size, b.size() - at - 8) / (2 * numChannels);
            channels->assign(numChannels, std::vector<float>(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (unsigned c = 0; c < numChannels; ++c) {
                    const auto v = static_cast<std::int16_t>(u16(at + 8 + (i * numChannels + c) * 2));
                    (*channels)[c][i] = static_cast<float>(v) / 32768.0f;
                }
            }
            return count > 0;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace

ClipMeasure MeasureClip(const std::vector<const std::vector<float>*>& channels, int sampleRate) {
    ClipMeasure m;
    m.channels = static_cast<int>(channels.size());
    m.seconds = channels.empty() ? 0 : static_cast<double>(channels[0]->size()) / sampleRate;
    m.shortTermLufs = MaxShortTermLufs(channels, sampleRate);
    m.lufs = m.channels > 1 ? IntegratedLufs(channels, sampleRate) : m.shortTermLufs;
    m.peakDb = PeakDb(channels);
    for (const auto* c : channels) m.leadSec = std::max(m.leadSec, LeadingSilenceSec(*c, sampleRate));
    return m;
}

bool MeetsTargets(const std::string& name, const ClipMeasure& m, double targetLufs, const LoudnessTargets& targets) {
    bool ok = true;
    if (std::fabs(m.lufs - targetLufs) > targets.toleranceLu) {
        std::fprintf(stderr, "synth: %s: %.1f LUFS, the target is %.1f (within %.1f LU)\n", name.c_str(), m.lufs,
                     targetLufs, targets.toleranceLu);
        ok = false;
    }
    if (m.peakDb > targets.ceilingDb + 0.05) {
        std::fprintf(stderr, "synth: %s: peaks at %.1f dBFS, over the ceiling of %.1f\n", name.c_str(), m.peakDb,
                     targets.ceilingDb);
        ok = false;
    }
    if (m.leadSec > kMaxLeadingSilenceSec) {
        std::fprintf(stderr, "synth: %s: %.1f ms of silence before the sound\n", name.c_str(), m.leadSec * 1000);
        ok = false;
    }
    return ok;
}

bool PrintLoudnessTable(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".wav") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    std::printf("%-22s %3s %6s %9s %9s %8s %8s\n", "clip", "ch", "sec", "LUFS", "max S", "peak dB", "lead ms");
    bool ok = !files.empty();
    for (const auto& f : files) {
        std::vector<std::vector<float>> channels;
        int sr = 0;
        if (!ReadWav16(f.string(), &channels, &sr)) {
            std::fprintf(stderr, "synth: %s: not a 16-bit WAV file\n", f.string().c_str());
            ok = false;
            continue;
        }
        std::vector<const std::vector<float>*> view;
        view.reserve(channels.size());
        for (const auto& c : channels) view.push_back(&c);
        const ClipMeasure m = MeasureClip(view, sr);
        std::printf("%-22s %3d %6.2f %9.1f %9.1f %8.1f %8.1f\n", f.stem().string().c_str(), m.channels, m.seconds,
                    m.lufs, m.shortTermLufs, m.peakDb, m.leadSec * 1000);
    }
    return ok;
}

}  // namespace synth
