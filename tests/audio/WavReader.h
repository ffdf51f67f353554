#pragma once
// Reads the 16-bit PCM WAV files our synthesizer writes, for tests that measure the clips.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::vector<float>> samples;  // per channel, -1..1

    bool Ok() const { return channels > 0 && !samples.empty() && !samples[0].empty(); }
    std::size_t Frames() const { return samples.empty() ? 0 : samples[0].size(); }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

inline WavData ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> b(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    auto u16 = [&](std::size_t at) { return static_cast<unsigned>(b[at] | (b[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return static_cast<std::size_t>(u16(at) | (u16(at + 2) << 16)); };
    WavData w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return w;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string tag(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) break;
        if (tag == "fmt " && size >= 16) {
            w.channels = static_cast<int>(u16(body + 2));
            w.sampleRate = static_cast<int>(u32(body + 4));
            w.bitsPerSample = static_cast<int>(u16(body + 14));
        } else if (tag == "data" && w.channels > 0 && w.bitsPerSample == 16) {
            const auto ch = static_cast<std::size_t>(w.channels);
            const std::size_t frames = size / (2 * ch);
            std::vector<std::int16_t> raw(frames * ch);
            std::memcpy(raw.data(), b.data() + body, raw.size() * 2);  // WAV is little-endian, as are our hosts
            w.samples.assign(ch, std::vector<float>(frames));
            for (std::size_t c = 0; c < ch; ++c) {
                float* out = w.samples[c].data();
                const std::int16_t* in = raw.data() + c;
                for (std::size_t f = 0; f < frames; ++f) out[f] = static_cast<float>(in[f * ch]) / 32768.0f;
            }
        }
        at = body + size + (size & 1);
    }
    return w;
}
