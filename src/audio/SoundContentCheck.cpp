#include "audio/SoundContentCheck.h"

#include <SDL.h>

#include <vector>

#include "audio/SoundManager.h"

namespace {

// Decodes the WAV without an audio device; returns its length in seconds, or a negative value.
double DecodedSeconds(const std::string& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) return -1.0;
    SDL_FreeWAV(buffer);
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (bytesPerFrame <= 0 || spec.freq <= 0) return -1.0;
    return static_cast<double>(length) / bytesPerFrame / spec.freq;
}

void CheckClip(const std::string& resDir, const std::string& logicalPath, brickfall::ContentReport& report) {
    const std::string file = resDir + "/" + logicalPath + ".wav";
    const double seconds = DecodedSeconds(file);
    if (seconds < 0.0) {
        report.Problem("sound " + logicalPath + ": " + file + " missing or unreadable (" + SDL_GetError() + ")");
    } else if (seconds <= 0.0) {
        report.Problem("sound " + logicalPath + ": " + file + " is empty");
    }
}

}  // namespace

void CheckSoundContent(const std::string& resDir, brickfall::ContentReport& report) {
    for (int i = 0; i < SoundManager::kEffectCount; ++i) {
        CheckClip(resDir, SoundManager::EffectPath(static_cast<SoundManager::SOUND_EFFECT_TYPE>(i)), report);
    }
    for (const char* track : {SoundManager::kBgmLobbyPath, SoundManager::kBgmIngamePath}) {
        CheckClip(resDir, track, report);
    }
    report.Count("sound_effects", SoundManager::kEffectCount);
    report.Count("music_tracks", 2);
}
