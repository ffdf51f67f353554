#include "EffectRenderer.h"

#include <algorithm>
#include <cmath>

#include "LayerRenderer.h"
#include "Loudness.h"
#include "Mastering.h"

namespace synth {
namespace {

constexpr double kFadeInSec = 0.002;
constexpr double kFadeOutSec = 0.010;
// A clip's sound starts within a millisecond of its file, so a tap is heard when it is made.
constexpr double kHeadFloorDb = -40.0;
constexpr double kHeadPadSec = 0.001;

void AddEcho(std::vector<float>& x, const EchoSpec& echo, int sr, std::size_t maxSamples) {
    const auto delay = static_cast<std::size_t>(echo.delaySec * sr);
    if (delay == 0 || echo.mix <= 0.0) return;
    x.resize(maxSamples, 0.0f);
    std::vector<float> line(delay, 0.0f);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = x[i] + static_cast<float>(echo.feedback) * delayed;
        x[i] += static_cast<float>(echo.mix) * delayed;
    }
}

}  // namespace

std::vector<float> RenderEffect(const EffectSpec& effect, int sampleRate, double ceilingDb) {
    std::vector<float> out;
    for (const LayerSpec& layer : effect.layers) RenderLayer(layer, NoteParams{}, sampleRate, 0.0, out);
    const auto maxSamples = static_cast<std::size_t>(effect.maxLengthSec * sampleRate);
    AddEcho(out, effect.echo, sampleRate, maxSamples);
    if (out.size() > maxSamples) out.resize(maxSamples);
    BlockDc(out, sampleRate);
    TrimSilentTail(out, sampleRate, -60.0, 0.005);
    TrimSilentHead(out, sampleRate, kHeadFloorDb, kHeadPadSec);
    LevelToLoudness({&out}, sampleRate, effect.lufs, ceilingDb,
                    [sampleRate](const auto& channels) { return MaxShortTermLufs(channels, sampleRate); });
    FadeEnds(out, sampleRate, kFadeInSec, kFadeOutSec);
    return out;
}

}  // namespace synth
