#pragma once
// An AudioOutput that plays nothing and writes down every call, for tests: which clip each
// channel last started (a channel keeps "sounding" until started again or stopped), the music
// track and its volume. Clips load unless marked missing; their length is settable.
// Given the samples of its clips, it also mixes what plays, through the master bus, as the device
// would, for tests that listen to the result.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MasterBus.h"

namespace engine {

class RecorderOutput : public AudioOutput {
public:
    struct Call {
        std::string what;  // "play", "stop", "music", "stopMusic", "musicVolume"
        int channel = -1;
        std::string path;  // the clip or track it concerns
        float volume = 0.0f;
    };

    static constexpr float kDefaultClipSec = 0.5f;

    void MarkMissing(const std::string& logicalPath) { m_missing.insert(logicalPath); }
    void SetClipLength(const std::string& logicalPath, float sec) { m_lengths[logicalPath] = sec; }
    // Interleaved stereo at kMixRate, for the clip or track of this path (sets its length too).
    void SetClipSamples(const std::string& logicalPath, std::vector<float> stereo);
    static constexpr int kMixRate = 44100;
    // Mixes the next `sec` of what sounds onto Mixed().
    void Render(float sec);
    const std::vector<float>& Mixed() const { return m_mixed; }
    const MasterBus& Bus() const { return m_bus; }

    const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // The clip last started on `channel`, "" when never started or stopped since.
    std::string Sounding(int channel) const;
    int CountPlays(const std::string& logicalPath) const;
    const std::string& MusicTrack() const { return m_musicTrack; }
    float MusicVolume() const { return m_musicVolume; }
    int Channels() const { return m_channels; }

    bool IsOpen() const override { return true; }
    void AllocateChannels(int count) override { m_channels = count; }
    AudioClipId LoadClip(const std::string& logicalPath) override;
    float ClipLengthSec(AudioClipId clip) const override;
    void PlayOnChannel(int channel, AudioClipId clip, float volume) override;
    void StopChannel(int channel) override;
    AudioClipId LoadMusic(const std::string& logicalPath) override { return LoadClip(logicalPath); }
    void PlayMusicLooping(AudioClipId music) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

private:
    const std::string& PathOf(AudioClipId clip) const;
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t frame = 0;
        float volume = 1.0f;
    };
    Voice VoiceOf(const std::string& path, float volume) const;

    std::set<std::string> m_missing;
    std::map<std::string, float> m_lengths;
    std::vector<std::string> m_clips;  // id - 1 -> path
    std::map<int, std::string> m_sounding;
    std::vector<Call> m_calls;
    std::string m_musicTrack;
    float m_musicVolume = 1.0f;
    int m_channels = 0;
    std::map<std::string, std::vector<float>> m_samples;
    std::map<int, Voice> m_voices;
    Voice m_music;
    std::vector<float> m_mixed;
    MasterBus m_bus{kMixRate};
};

}  // namespace engine
