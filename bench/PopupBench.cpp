// A popup's first open (template read, parsed, built, bound and opened) against a re-open of the
// cached instance (shown again and moved to the top).

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"
#include "util/EasingNames.h"

namespace {

void FreshShell() {
    engine::SetLogEnabled(false);
    engine::Engine::Get().Reset();
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    Util::RegisterEasingNames();
    engine::SceneManager::Get().Register("empty", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("empty");
}

}  // namespace

static void BM_PopupFirstOpenFromTemplate(benchmark::State& state) {
    FreshShell();
    for (auto _ : state) {
        state.PauseTiming();
        FreshShell();
        engine::UiTemplateLibrary::Get().Clear();  // the file is read and parsed again
        UIManager::Instance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(UIManager::Instance().OpenPopup<UIPopupNotice>());
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_PopupFirstOpenFromTemplate)->Unit(benchmark::kMicrosecond);

static void BM_PopupCachedReopen(benchmark::State& state) {
    FreshShell();
    UIManager& ui = UIManager::Instance();
    PopupBase* popup = ui.OpenPopup<UIPopupNotice>();
    for (auto _ : state) {
        ui.ClosePopup(popup);
        benchmark::DoNotOptimize(ui.OpenPopup<UIPopupNotice>());
    }
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_PopupCachedReopen)->Unit(benchmark::kMicrosecond);
