#pragma once
// The last touches every rendered clip gets: level to a target peak, short fades at the ends.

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

}  // namespace synth
