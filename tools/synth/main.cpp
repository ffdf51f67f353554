// brickfall_synth RECIPES.json OUT_DIR: renders every effect and music loop of the recipe file
// into OUT_DIR/<name>.wav (effects mono, music stereo, 16-bit), measures each and fails the run
// (exit 1, a line a clip) for a clip off its loudness target or starting late.
// brickfall_synth --measure DIR: the loudness table of every WAV file in DIR.
// brickfall_synth --selftest: the meter against signals of known loudness.

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "ClipReport.h"
#include "EffectRenderer.h"
#include "MeterSelfTest.h"
#include "MusicRenderer.h"
#include "Recipe.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--measure") return synth::PrintLoudnessTable(argv[2]) ? 0 : 1;
    if (argc == 2 && std::string(argv[1]) == "--selftest") return synth::RunMeterSelfTest() ? 0 : 1;
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfall_synth RECIPES.json OUT_DIR | --measure DIR | --selftest\n");
        return 2;
    }
    const auto recipes = synth::LoadRecipes(argv[1]);
    if (!recipes) return 1;
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const int sr = recipes->sampleRate;
    const synth::LoudnessTargets& targets = recipes->loudness;
    // Each music loop on its own thread, the effects on another: the build waits for the longest.
    std::vector<std::future<bool>> jobs;
    for (const auto& music : recipes->music) {
        jobs.push_back(std::async(std::launch::async, [&music, &outDir, &targets, sr] {
            const auto loop = synth::RenderMusic(music, sr, targets.ceilingDb);
            const synth::ClipMeasure m = synth::MeasureClip({&loop.left, &loop.right}, sr);
            const bool written =
                synth::WriteWav((outDir / (music.name + ".wav")).string(), {&loop.left, &loop.right}, sr);
            return synth::MeetsTargets(music.name, m, music.lufs, targets) && written;
        }));
    }
    bool ok = true;
    for (const auto& effect : recipes->effects) {
        const auto clip = synth::RenderEffect(effect, sr, targets.ceilingDb);
        const synth::ClipMeasure m = synth::MeasureClip({&clip}, sr);
        ok = synth::WriteWav((outDir / (effect.name + ".wav")).string(), {&clip}, sr) && ok;
        ok = synth::MeetsTargets(effect.name, m, effect.lufs, targets) && ok;
    }
    for (auto& job : jobs) ok = job.get() && ok;
    return ok ? 0 : 1;
}
