#pragma once
// The last stage of the mix, the same on the device and in the recorder: every voice enters
// kHeadroom under its volume, so a busy moment's sum stays clear of full scale inside the mixer,
// and the sum comes back up through a limiter that holds every sample under kCeilingDb.

#include <cstddef>

namespace engine {

class MasterBus {
public:
    static constexpr float kHeadroom = 0.25f;  // 12 dB
    static constexpr float kCeilingDb = -1.0f;
    static constexpr float kReleaseSec = 0.08f;

    explicit MasterBus(int sampleRate);

    // Interleaved frames in place: brought back up by the headroom, then limited.
    void Process(float* samples, std::size_t frames, int channels);
    // The largest sample seen before and after the limiter (full scale 1).
    float PeakIn() const { return m_peakIn; }
    float PeakOut() const { return m_peakOut; }

private:
    float m_ceiling;
    float m_release;
    float m_gain = 1.0f;
    float m_peakIn = 0.0f;
    float m_peakOut = 0.0f;
};

}  // namespace engine
