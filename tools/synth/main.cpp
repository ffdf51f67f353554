// brickfall_synth RECIPES.json OUT_DIR: renders every effect and music loop of the recipe file
// into OUT_DIR/<name>.wav (effects mono, music stereo, 16-bit). Exit 1 on any failure.

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "EffectRenderer.h"
#include "MusicRenderer.h"
#include "Recipe.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfall_synth RECIPES.json OUT_DIR\n");
        return 2;
    }
    const auto recipes = synth::LoadRecipes(argv[1]);
    if (!recipes) return 1;
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const int sr = recipes->sampleRate;
    // Each music loop on its own thread, the effects on another: the build waits for the longest.
    std::vector<std::future<bool>> jobs;
    for (const auto& music : recipes->music) {
        jobs.push_back(std::async(std::launch::async, [&music, &outDir, sr] {
            const auto loop = synth::RenderMusic(music, sr);
            return synth::WriteWav((outDir / (music.name + ".wav")).string(), {&loop.left, &loop.right}, sr);
        }));
    }
    bool ok = true;
    for (const auto& effect : recipes->effects) {
        const auto clip = synth::RenderEffect(effect, sr);
        ok = synth::WriteWav((outDir / (effect.name + ".wav")).string(), {&clip}, sr) && ok;
    }
    for (auto& job : jobs) ok = job.get() && ok;
    return ok ? 0 : 1;
}
