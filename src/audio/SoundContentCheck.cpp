#include "audio/SoundContentCheck.h"

#include <vector>

#include "audio/SoundManager.h"
#include "engine/audio/ClipProbe.h"

namespace {

// The clip's length in seconds without an audio device, or a negative value.
double DecodedSeconds(const std::string& file) {
    const engine::ClipInfo info = engine::ProbeOggClip(file);
    return info.ok ? info.Seconds() : -1.0;
}

void CheckClip(const std::string& resDir, const std::string& logicalPath, brickfall::ContentReport& report) {
    const std::string file = resDir + "/" + logicalPath + ".ogg";
    const double seconds = DecodedSeconds(file);
    if (seconds < 0.0) {
        report.Problem("sound " + logicalPath + ": " + file + " missing or not an Ogg Vorbis clip");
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
