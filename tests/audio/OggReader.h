#pragma once
// Decodes the Ogg Vorbis clips the build packages, for tests that measure what players hear.

#include <vorbis/vorbisfile.h>

#include <string>
#include <vector>

#include "WavReader.h"

inline WavData ReadOgg(const std::string& path) {
    WavData w;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return w;
    const vorbis_info* vi = ov_info(&vf, -1);
    w.sampleRate = static_cast<int>(vi->rate);
    w.channels = vi->channels;
    w.samples.assign(static_cast<std::size_t>(vi->channels), {});
    float** pcm = nullptr;
    int section = 0;
    long got = 0;
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        for (int c = 0; c < w.channels; ++c)
            w.samples[static_cast<std::size_t>(c)].insert(w.samples[static_cast<std::size_t>(c)].end(), pcm[c],
                                                          pcm[c] + got);
    }
    ov_clear(&vf);
    if (got < 0) w.samples.clear();  // a damaged stream reads as no clip
    return w;
}
