#pragma once
// The facts the game layer reports while it lives, for tests that drive a part without a game manager.

#include <algorithm>
#include <vector>

#include "engine/core/Event.h"
#include "game/level/IngameData.h"

class FactLog {
public:
    FactLog()
        : m_sub(Controller::Ingame::m_eventFact, [this](Data::LevelInPlay* play, GAME_FACT fact) {
              m_facts.push_back({play, fact});
          }) {}

    // How many times `fact` was reported of the game in play.
    int Count(GAME_FACT fact) const {
        return static_cast<int>(std::count_if(m_facts.begin(), m_facts.end(), [fact](const Entry& e) {
            return e.fact == fact && e.play == &Data::Play();
        }));
    }
    void Clear() { m_facts.clear(); }

private:
    struct Entry {
        Data::LevelInPlay* play;
        GAME_FACT fact;
    };
    std::vector<Entry> m_facts;
    engine::Subscription m_sub;
};
