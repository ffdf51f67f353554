// Start-up and save costs of the meta game's data: every table, every document, a full save.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/Profile.h"
#include "data/Table.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "rules/Controller.h"
#include "rules/StartUp.h"

namespace {

// A device well into the game: 1000 level records, every ball and achievement, stored once.
bool PrepareDevice(benchmark::State& state) {
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    engine::Prefs::Reset();
    Controller::Reset();
    Table::Reset();
    static std::unique_ptr<Profile> device;
    device = std::make_unique<Profile>();
    BindProfileInPlay(device.get());
    std::string error;
    if (!Controller::StartUp(*device, &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int l = 1; l <= 400; ++l) Controller::Level::ClearLevel(ProfileInPlay(), {l, 100, 50, 150});
    ProfileInPlay().SaveData();
    return true;
}

void BM_LoadTables(benchmark::State& state) {
    if (!PrepareDevice(state)) return;
    std::string error;
    for (auto _ : state) {
        Table::Reset();
        benchmark::DoNotOptimize(Table::LoadData(&error));
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_LoadDocuments(benchmark::State& state) {
    if (!PrepareDevice(state)) return;
    for (auto _ : state) {
        Save::Load(ProfileInPlay().save);
        benchmark::DoNotOptimize(ProfileInPlay().save.level.levels.size());
    }
}
BENCHMARK(BM_LoadDocuments)->Unit(benchmark::kMicrosecond);

void BM_BuildData(benchmark::State& state) {
    if (!PrepareDevice(state)) return;
    for (auto _ : state) {
        ProfileInPlay().Build();
        benchmark::DoNotOptimize(ProfileInPlay().data.level.levelDatas.size());
    }
}
BENCHMARK(BM_BuildData)->Unit(benchmark::kMicrosecond);

void BM_SaveAll(benchmark::State& state) {
    if (!PrepareDevice(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ProfileInPlay().SaveData());
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

void BM_CloudSnapshotRoundTrip(benchmark::State& state) {
    if (!PrepareDevice(state)) return;
    std::string error;
    for (auto _ : state) {
        const auto bytes = ProfileInPlay().GetCloudSaveData();
        benchmark::DoNotOptimize(ProfileInPlay().LoadCloud(bytes, &error));
    }
}
BENCHMARK(BM_CloudSnapshotRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
