#pragma once
// The game scene with its state machine, started on a map the test writes.

#include "GameplayFixture.h"
#include "engine/app/Time.h"

namespace {
constexpr const char* kTwoRows = R"({"h":20,"br":[
    {"x":1,"y":5,"hp":3,"t":0,"c":0},{"x":5,"y":5,"hp":3,"t":0,"c":1},
    {"x":2,"y":9,"hp":4,"t":4,"c":2}]})";
}

class GameManagerTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        m_states = engine::Subscription(Controller::Ingame::m_eventChangeGameState,
                                        [this] { states.push_back(Data::Play().m_state); });
        IngameMeta::Get().clearLevel = [this] { ++cleared; };
        IngameMeta::Get().addGem = [this](int n) { gems += n; };
        IngameMeta::Get().analytics = [this](const std::string& name, int) { analytics.push_back(name); };
        IngameMeta::Get().useItem = [this](ITEM_TYPE, int n) { itemsUsed += n; };
        IngameMeta::Get().itemCount = [this](ITEM_TYPE) { return inventory; };
    }
    void TearDown() override {
        m_states.Reset();
        GameplayFixture::TearDown();
    }
    // Starts the level and plays the fly-in up to the first aim.
    void StartAtFirst(const std::string& map) {
        WriteLevel(1, map);
        StartGame();
        ASSERT_TRUE(RunUntilState(GAME_STATE::FIRST));
    }
    void Shoot() { game->OnPointUp({1, 2, 0}); }
    int StatesSeen(GAME_STATE s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }

    engine::Subscription m_states;
    std::vector<GAME_STATE> states;
    int cleared = 0;
    int gems = 0;
    int itemsUsed = 0;
    int inventory = 0;
    bool adsSplash = false;
    std::vector<std::string> analytics;
};
