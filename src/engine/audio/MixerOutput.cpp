#include "engine/audio/MixerOutput.h"

#include "engine/audio/SdlMixerOutput.h"
#include "engine/platform/SdlLibraries.h"

namespace engine {

std::unique_ptr<AudioOutput> MakeMixerOutput() { return std::make_unique<SdlMixerOutput>(); }

double WavLengthSec(const std::string& file, std::string* error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return -1.0;
    }
    SDL_FreeWAV(buffer);
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (bytesPerFrame <= 0 || spec.freq <= 0) {
        if (error != nullptr) *error = "no sample format";
        return -1.0;
    }
    return static_cast<double>(length) / bytesPerFrame / spec.freq;
}

}  // namespace engine
