#pragma once
// Loudness after ITU-R BS.1770-4 / EBU R128, as ffmpeg's ebur128 filter measures it: K-weighted
// mean square over 400 ms blocks (momentary), 3 s windows (short-term), and the gated whole
// (integrated), in LUFS. Channels weigh 1 each (mono and stereo alike).

#include <vector>

namespace synth {

constexpr double kSilenceLufs = -120.0;

// Integrated loudness: 400 ms blocks every 100 ms, gated at -70 LUFS and then 10 LU under the
// mean of the blocks that passed.
double IntegratedLufs(const std::vector<const std::vector<float>*>& channels, int sampleRate);
// The loudest short-term window; a clip shorter than the window is measured as one window of its
// own length, so a short effect is judged by how loud it is while it sounds.
double MaxShortTermLufs(const std::vector<const std::vector<float>*>& channels, int sampleRate, double windowSec = 3.0);
// Time from the start to the first sample within `floorDb` of the clip's peak.
double LeadingSilenceSec(const std::vector<float>& samples, int sampleRate, double floorDb = -40.0);

}  // namespace synth
