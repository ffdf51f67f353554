#pragma once
// Writes 16-bit PCM WAV files (mono or interleaved stereo) that SDL_mixer reads.

#include <string>
#include <vector>

namespace synth {

// `channels` holds one buffer per channel, all of the same length. False (with a line on
// stderr) when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<const std::vector<float>*>& channels, int sampleRate);

}  // namespace synth
