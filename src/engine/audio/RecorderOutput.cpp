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
}

void RecorderOutput::StopChannel(int channel) {
    m_calls.push_back({"stop", channel, m_sounding[channel], 0.0f});
    m_sounding.erase(channel);
}

void RecorderOutput::PlayMusicLooping(AudioClipId music) {
    m_musicTrack = PathOf(music);
    m_calls.push_back({"music", -1, m_musicTrack, m_musicVolume});
}

void RecorderOutput::StopMusic() {
    m_calls.push_back({"stopMusic", -1, m_musicTrack, m_musicVolume});
    m_musicTrack.clear();
}

void RecorderOutput::SetMusicVolume(float volume) {
    m_musicVolume = volume;
    m_calls.push_back({"musicVolume", -1, m_musicTrack, volume});
}

std::string RecorderOutput::Sounding(int channel) const {
    const auto it = m_sounding.find(channel);
    return it == m_sounding.end() ? std::string() : it->second;
}

int RecorderOutput::CountPlays(const std::string& logicalPath) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [&](const Call& c) { return c.what == "play" && c.path == logicalPath; }));
}

}  // namespace engine
