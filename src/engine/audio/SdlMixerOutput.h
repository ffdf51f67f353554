#pragma once
// AudioOutput on SDL_mixer: chunks on mixer channels, one Mix_Music stream. When the device
// cannot open (no sound card, a bad driver) it stays closed and silent.

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MasterBus.h"
#include "engine/platform/SdlLibraries.h"

namespace engine {

class SdlMixerOutput : public AudioOutput {
public:
    SdlMixerOutput();
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    bool IsOpen() const override { return m_open; }
    void AllocateChannels(int count) override;
    AudioClipId LoadClip(const std::string& logicalPath) override;
    float ClipLengthSec(AudioClipId clip) const override;
    void PlayOnChannel(int channel, AudioClipId clip, float volume) override;
    void StopChannel(int channel) override;
    AudioClipId LoadMusic(const std::string& logicalPath) override;
    void PlayMusicLooping(AudioClipId music) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

private:
    Mix_Chunk* Chunk(AudioClipId clip) const;
    // SDL_mixer's hook for the whole mix, on the audio thread.
    static void ProcessMix(int channel, void* stream, int bytes, void* self);

    bool m_open = false;
    bool m_initedSubsystem = false;
    int m_channels = 0;
    int m_bytesPerSec = 0;
    std::vector<Mix_Chunk*> m_chunks;
    std::vector<Mix_Music*> m_music;
    Uint16 m_format = 0;
    int m_outChannels = 0;
    std::unique_ptr<MasterBus> m_bus;
    std::vector<float> m_scratch;  // a 16-bit mix converted, when the device would not take floats
};

}  // namespace engine
