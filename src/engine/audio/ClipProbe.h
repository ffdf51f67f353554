#pragma once
// Reads a packaged Ogg Vorbis clip's length without an audio device (content checks, tools).

#include <string>

namespace engine {

struct ClipInfo {
    bool ok = false;
    int channels = 0;
    int sampleRate = 0;
    long long frames = 0;
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Opens the file through SDL (so packaged assets work on phones too) and decodes its first
// samples; `ok` false when it is missing or not a Vorbis stream.
ClipInfo ProbeOggClip(const std::string& file);

}  // namespace engine
