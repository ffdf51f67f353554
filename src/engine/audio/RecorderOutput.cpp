#include "engine/audio/RecorderOutput.h"

#include <algorithm>

namespace engine {

const std::string& RecorderOutput::PathOf(AudioClipId clip) const {
    static const std::string none;
    if (clip <= 0 || clip > static_cast<int>(m_clips.size())) return none;
    return m_clips[static_cast<std::size_t>(clip - 1)];
}

AudioClipId RecorderOutput::LoadClip(const std::string& logicalPath) {
    if (m_missing.count(logicalPath) != 0) return 0;
    m_clips.push_back(logicalPath);
    return static_cast<AudioClipId>(m_clips.size());
}

float RecorderOutput::ClipLengthSec(AudioClipId clip) const {
    const std::string& path = PathOf(clip);
    if (path.empty()) return 0.0f;
    const auto it = m_lengths.find(path);
    return it == m_lengths.end() ? kDefaultClipSec : it->second;
}

void RecorderOutput::PlayOnChannel(int channel, AudioClipId clip, float volume) {
    const std::string& path = PathOf(clip);
    m_calls.push_back({"play", channel, path, volume});
    m_sounding[channel] = path;
    m_voices[channel] = VoiceOf(path, volume);
}

void RecorderOutput::StopChannel(int channel) {
    m_calls.push_back({"stop", channel, m_sounding[channel], 0.0f});
    m_sounding.erase(channel);
    m_voices.erase(channel);
}

void RecorderOutput::PlayMusicLooping(AudioClipId music) {
    m_musicTrack = PathOf(music);
    m_calls.push_back({"music", -1, m_musicTrack, m_musicVolume});
    m_music = VoiceOf(m_musicTrack, 1.0f);
}

void RecorderOutput::StopMusic() {
    m_calls.push_back({"stopMusic", -1, m_musicTrack, m_musicVolume});
    m_musicTrack.clear();
    m_music = {};
}

void RecorderOutput::SetMusicVolume(float volume) {
    m_musicVolume = volume;
    m_calls.push_back({"musicVolume", -1, m_musicTrack, volume});
}

std::string RecorderOutput::Sounding(int channel) const {
    const auto it = m_sounding.find(channel);
    return it == m_sounding.end() ? std::string() : it->second;
}

void RecorderOutput::SetClipSamples(const std::string& logicalPath, std::vector<float> stereo) {
    m_lengths[logicalPath] = static_cast<float>(stereo.size()) / 2.0f / static_cast<float>(kMixRate);
    m_samples[logicalPath] = std::move(stereo);
}

RecorderOutput::Voice RecorderOutput::VoiceOf(const std::string& path, float volume) const {
    const auto it = m_samples.find(path);
    return {it == m_samples.end() ? nullptr : &it->second, 0, volume};
}

// As the device mixes: each voice at its volume under the bus's headroom, the music looping.
void RecorderOutput::Render(float sec) {
    const auto frames = static_cast<std::size_t>(sec * kMixRate + 0.5f);
    std::vector<float> block(frames * 2, 0.0f);
    auto add = [&block, frames](Voice& v, float volume, bool loop) {
        if (v.samples == nullptr || v.samples->size() < 2) return;
        const std::size_t length = v.samples->size() / 2;
        for (std::size_t f = 0; f < frames; ++f) {
            if (v.frame >= length) {
                if (!loop) return;
                v.frame = 0;
            }
            const float gain = volume * MasterBus::kHeadroom;
            block[f * 2] += (*v.samples)[v.frame * 2] * gain;
            block[f * 2 + 1] += (*v.samples)[v.frame * 2 + 1] * gain;
            ++v.frame;
        }
    };
    for (auto& [channel, voice] : m_voices) add(voice, voice.volume, false);
    add(m_music, m_musicVolume, true);
    m_bus.Process(block.data(), frames, 2);
    m_mixed.insert(m_mixed.end(), block.begin(), block.end());
}

int RecorderOutput::CountPlays(const std::string& logicalPath) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [&](const Call& c) { return c.what == "play" && c.path == logicalPath; }));
}

}  // namespace engine
