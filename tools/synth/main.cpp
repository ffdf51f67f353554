// brickfall_synth RECIPES.json OUT_DIR: renders every effect and music loop of the recipe file
// into OUT_DIR/<name>.wav (effects mono, music stereo, 16-bit). Exit 1 on any failure.

#include <cstdio>
#include <filesystem>
#include <string>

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
    bool ok = true;
    for (const auto& effect : recipes->effects) {
        const auto clip = synth::RenderEffect(effect, sr);
        ok = synth::WriteWav((outDir / (effect.name + ".wav")).string(), {&clip}, sr) && ok;
    }
    for (const auto& music : recipes->music) {
        const auto loop = synth::RenderMusic(music, sr);
        ok = synth::WriteWav((outDir / (music.name + ".wav")).string(), {&loop.left, &loop.right}, sr) && ok;
    }
    return ok ? 0 : 1;
}
