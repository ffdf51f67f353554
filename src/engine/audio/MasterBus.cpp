#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterBus::MasterBus(int sampleRate)
    : m_ceiling(std::pow(10.0f, kCeilingDb / 20.0f)),
      m_release(1.0f - std::exp(-1.0f / (kReleaseSec * static_cast<float>(std::max(sampleRate, 1))))) {}

void MasterBus::Process(float* samples, std::size_t frames, int channels) {
    const float makeup = 1.0f / kHeadroom;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) {
            frame[c] *= makeup;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        m_peakIn = std::max(m_peakIn, peak);
        // Down at once to what this frame needs, back up slowly: the gain never lets a sample past.
        const float need = peak > m_ceiling ? m_ceiling / peak : 1.0f;
        m_gain = need < m_gain ? need : m_gain + (need - m_gain) * m_release;
        for (int c = 0; c < channels; ++c) {
            frame[c] *= m_gain;
            m_peakOut = std::max(m_peakOut, std::fabs(frame[c]));
        }
    }
}

}  // namespace engine
