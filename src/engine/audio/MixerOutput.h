#pragma once
// The device's sound output (SDL_mixer), for the layers above the engine that must not see SDL.

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Closed and silent when the device cannot open.
std::unique_ptr<AudioOutput> MakeMixerOutput();

// Length of a WAV file's sound in seconds, decoded without an audio device; negative when it
// cannot be read, with the reason in `error`.
double WavLengthSec(const std::string& file, std::string* error);

}  // namespace engine
