// Board work on a full 11 x 13 board: one row advance, a bomb chain that breaks every brick,
// and the REDUCE_HP item. Each iteration rebuilds the board outside the timing.

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/GameBrickManager.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"

namespace {

struct BenchBoard {
    GameBrickManager* board = nullptr;
    int breaks = 0;

    // Every cell of map rows `fromRow`..`toRow` holds a brick.
    void Build(int fromRow, int toRow, int hp, BRICK_EVENT_TYPE event) {
        engine::Engine::Get().Reset();
        engine::SceneManager::Get().Register("bench", [](engine::Scene&) {});
        engine::SceneManager::Get().LoadSceneNow("bench");
        TableMap map;
        map.h = toRow + 1;
        for (int y = fromRow; y <= toRow; ++y) {
            for (int x = 0; x < ConstData::mapX; ++x) {
                TableGameBrick b;
                b.x = x;
                b.y = y;
                b.hp = hp;
                b.c = (x + y) % 9;
                b.t = (x + y) % 2 == 0 ? 0 : 4;
                b.e = static_cast<int>(event);
                map.br.push_back(b);
            }
        }
        Controller::Ingame::SetBlockData(Data::Play(), map);
        engine::Node* root = engine::SceneManager::Get().Current()->CreateNode("Board");
        board = root->AddBehaviour<GameBrickManager>();
        board->SetScene(root->CreateChild("Blocks"), root->CreateChild("Hide"), nullptr, Data::Play());
        breaks = 0;
        board->Init([this](GameBrickData*, bool) { ++breaks; }, [](GameBuffData*) {});
        board->SetFirst();
    }
};

void Prepare() {
    static bool loaded = false;
    if (loaded) return;
    engine::SetLogEnabled(false);
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    loaded = Data::Brick::Load();
}

}  // namespace

static void BM_BoardAdvance(benchmark::State& state) {
    Prepare();
    BenchBoard b;
    for (auto _ : state) {
        state.PauseTiming();
        b.Build(1, 13, 50, BRICK_EVENT_TYPE::NONE);  // rows 1-12 on the board, row 13 waiting in the feed
        state.ResumeTiming();
        b.board->RemoveTouchedBuffs();
        b.board->MoveDownData();
        b.board->CreateNewTopBlock();
        b.board->MoveDownView();
        // Long frames land the row in a few steps instead of half a second of 1/60 frames.
        while (b.board->MovesRunning() > 0) engine::Engine::Get().StepFrame(engine::Time::kMaxFrameSec);
        b.board->RemoveRowZeroBuffs();
        benchmark::DoNotOptimize(Data::Play().board.m_arrayTiles);
    }
    engine::Engine::Get().Reset();
    Controller::Ingame::ClearBoard(Data::Play());
}
BENCHMARK(BM_BoardAdvance)->Unit(benchmark::kMicrosecond);

static void BM_BombChain(benchmark::State& state) {
    Prepare();
    BenchBoard b;
    for (auto _ : state) {
        state.PauseTiming();
        b.Build(0, 12, 1000, BRICK_EVENT_TYPE::bomb);
        state.ResumeTiming();
        b.board->ExplosionBrick(Data::Play().board.Tile(5, 6)->AsBrick(), true);
        benchmark::DoNotOptimize(b.breaks);
    }
    state.counters["breaks"] = b.breaks;
    engine::Engine::Get().Reset();
    Controller::Ingame::ClearBoard(Data::Play());
}
BENCHMARK(BM_BombChain)->Unit(benchmark::kMicrosecond);

static void BM_ReduceHpFullBoard(benchmark::State& state) {
    Prepare();
    BenchBoard b;
    for (auto _ : state) {
        state.PauseTiming();
        b.Build(0, 12, 100, BRICK_EVENT_TYPE::NONE);
        state.ResumeTiming();
        b.board->ApplyItem(ITEM_TYPE::REDUCE_HP);
        benchmark::DoNotOptimize(Data::Play().board.m_arrayTiles);
    }
    engine::Engine::Get().Reset();
    Controller::Ingame::ClearBoard(Data::Play());
}
BENCHMARK(BM_ReduceHpFullBoard)->Unit(benchmark::kMicrosecond);
