#pragma once
// Where sound goes: a music stream and numbered effect channels. The game talks only to this,
// so tests can swap the SDL_mixer device for a recorder. A closed output accepts every call silently.

#include <string>

namespace engine {

// A clip or track loaded by an output; 0 is "none" and plays nothing.
using AudioClipId = int;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool IsOpen() const = 0;
    virtual void AllocateChannels(int count) = 0;

    // A short clip held in memory, by logical path ("Sounds/Button"); 0 when it cannot be loaded.
    virtual AudioClipId LoadClip(const std::string& logicalPath) = 0;
    virtual float ClipLengthSec(AudioClipId clip) const = 0;
    // Starts `clip` from its beginning on `channel`, replacing whatever sounded there.
    virtual void PlayOnChannel(int channel, AudioClipId clip, float volume) = 0;
    virtual void StopChannel(int channel) = 0;

    // A streamed track, by logical path; 0 when it cannot be loaded.
    virtual AudioClipId LoadMusic(const std::string& logicalPath) = 0;
    // Starts `music` from its beginning, looping forever.
    virtual void PlayMusicLooping(AudioClipId music) = 0;
    virtual void StopMusic() = 0;
    // 0..1, applied at once: fades are driven by the caller's own clock.
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace engine
