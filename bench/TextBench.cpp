// Cost of opening every font and of laying out (and rendering) the longest text of each language.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "text/TableLanguageData.h"
#include "text/TranslateManager.h"

namespace {

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    TTF_Init();
}

engine::ShapingTextRasterizer& Raster() {
    Setup();
    static engine::ShapingTextRasterizer raster;
    return raster;
}

// The longest text of a language by code points (the one that wraps most).
std::string Longest(LANGUAGE_TYPE language) {
    std::ifstream in(std::string(BRICKFALL_RES_DIR_DEFAULT) + "/Table/translate.json");
    std::ostringstream s;
    s << in.rdbuf();
    const auto rows = ParseTranslateTable(s.str(), nullptr);
    std::string best;
    size_t bestLength = 0;
    for (const auto& row : rows.value_or(std::vector<TableLanguageData>{})) {
        const std::string text = row.Text(language).value_or("");
        size_t length = 0;
        for (const unsigned char c : text) length += (c & 0xC0) != 0x80 ? 1 : 0;
        if (length > bestLength) {
            best = text;
            bestLength = length;
        }
    }
    return best;
}

engine::TextRequest LongestRequest(LANGUAGE_TYPE language) {
    engine::TextRequest req;
    req.text = Longest(language);
    req.font = TranslateManager::LanguageFont(language);
    req.pixelSize = 28;
    req.wrapWidthPx = 560;
    return req;
}

void BM_FontLoad(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        engine::FontLibrary fonts;
        fonts.LoadTable();
        benchmark::DoNotOptimize(fonts.OpenAll(28));
    }
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

void BM_LayoutLongest(benchmark::State& state, LANGUAGE_TYPE language) {
    auto& raster = Raster();
    const auto req = LongestRequest(language);
    raster.Layout(req);  // fonts opened outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(raster.Layout(req));
    state.SetLabel(std::to_string(raster.Layout(req).size()) + " lines");
}

void BM_RenderLongest(benchmark::State& state, LANGUAGE_TYPE language) {
    auto& raster = Raster();
    const auto req = LongestRequest(language);
    SDL_FreeSurface(raster.Render(req));
    for (auto _ : state) SDL_FreeSurface(raster.Render(req));
}

const bool kRegistered = [] {
    for (int l = 0; l < kLanguageCount; ++l) {
        const auto language = static_cast<LANGUAGE_TYPE>(l);
        const std::string column(LanguageColumn(language));
        benchmark::RegisterBenchmark(("BM_LayoutLongest/" + column).c_str(), BM_LayoutLongest, language)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RenderLongest/" + column).c_str(), BM_RenderLongest, language)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
