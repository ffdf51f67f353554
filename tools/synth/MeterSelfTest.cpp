#include "MeterSelfTest.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Loudness.h"

namespace synth {
namespace {

constexpr int kRate = 44100;

// A 1 kHz sine at `dbfs` peak for `sec`, after what `into` already holds.
void Tone(std::vector<float>& into, double dbfs, double sec) {
    const double a = std::pow(10.0, dbfs / 20.0);
    const std::size_t start = into.size(), n = static_cast<std::size_t>(sec * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        into.push_back(static_cast<float>(a * std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(start + i) / kRate)));
    }
}

bool Near(const char* what, double got, double want, double within) {
    if (std::fabs(got - want) <= within) return true;
    std::fprintf(stderr, "synth selftest: %s reads %.2f, should be %.2f\n", what, got, want);
    return false;
}

}  // namespace

bool RunMeterSelfTest() {
    bool ok = true;
    std::vector<float> steady;
    Tone(steady, -23.0, 20.0);
    ok = Near("stereo 1 kHz at -23 dBFS, integrated", IntegratedLufs({&steady, &steady}, kRate), -23.0, 0.1) && ok;
    ok = Near("the same, loudest short-term", MaxShortTermLufs({&steady, &steady}, kRate), -23.0, 0.1) && ok;
    // The quiet parts lie more than 10 LU under the rest: the relative gate leaves them out.
    std::vector<float> gated;
    Tone(gated, -36.0, 10.0);
    Tone(gated, -23.0, 60.0);
    Tone(gated, -36.0, 10.0);
    ok = Near("-36/-23/-36 dBFS, integrated", IntegratedLufs({&gated, &gated}, kRate), -23.0, 0.1) && ok;
    // One channel carries half the power of two.
    std::vector<float> shortTone;
    Tone(shortTone, -23.0, 0.5);
    ok = Near("a 0.5 s mono tone, short-term", MaxShortTermLufs({&shortTone}, kRate), -23.0 - 3.01, 0.1) && ok;
    std::vector<float> late(static_cast<std::size_t>(0.010 * kRate), 0.0f);
    Tone(late, -20.0, 0.2);
    ok = Near("silence before a tone, ms", LeadingSilenceSec(late, kRate) * 1000.0, 10.0, 0.1) && ok;
    return ok;
}

}  // namespace synth
