#include "audio/SoundContentCheck.h"

#include <vector>

#include "audio/SoundManager.h"
#include "engine/audio/MixerOutput.h"

namespace {

void CheckClip(const std::string& resDir, const std::string& logicalPath, brickfall::ContentReport& report) {
    const std::string file = resDir + "/" + logicalPath + ".wav";
    std::string why;
    const double seconds = engine::WavLengthSec(file, &why);
    if (seconds < 0.0) {
        report.Problem("sound " + logicalPath + ": " + file + " missing or unreadable (" + why + ")");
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
