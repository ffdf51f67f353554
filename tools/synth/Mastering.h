#pragma once
// The last touches every rendered clip gets: level to a loudness target, short fades at the ends.

#include <functional>
#include <vector>

namespace synth {

// Removes any DC offset (a gentle high-pass at 20 Hz) that a drive or an envelope left behind.
void BlockDc(std::vector<float>& samples, int sampleRate);
// Scales so the largest absolute sample of all channels reaches `peakDb` (dBFS).
void NormalizePeak(std::vector<std::vector<float>*> channels, double peakDb);
// Rounds off the peaks (tanh); applied sample by sample, so a loop stays a loop.
void Saturate(std::vector<std::vector<float>*> channels, double drive);
// Raised-cosine fades over the first `inSec` and the last `outSec`, so neither end clicks.
void FadeEnds(std::vector<float>& samples, int sampleRate, double inSec, double outSec);
// Cuts the tail once it stays below `floorDb` under the peak, keeping `padSec` after the last sound.
void TrimSilentTail(std::vector<float>& samples, int sampleRate, double floorDb, double padSec);
// Cuts the head up to `padSec` before the first sample within `floorDb` of the peak.
void TrimSilentHead(std::vector<float>& samples, int sampleRate, double floorDb, double padSec);
// Holds every sample under `ceilingDb`: the gain falls just ahead of a peak (1 ms) and recovers
// over about 30 ms, the same on every channel.
void Limit(std::vector<std::vector<float>*> channels, int sampleRate, double ceilingDb);

using LoudnessMeter = std::function<double(const std::vector<const std::vector<float>*>&)>;
// Scales to `targetLufs` as `meter` reads it, limiting under `ceilingDb` where the gain would
// push peaks past it, and levels again after each limiting. Returns the loudness reached.
double LevelToLoudness(std::vector<std::vector<float>*> channels, int sampleRate, double targetLufs, double ceilingDb,
                       const LoudnessMeter& meter);

}  // namespace synth
