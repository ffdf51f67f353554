// Every state change of a game, as one table: the fact, the states it may arrive in, and where it
// leads. A fact that arrives in any other state changes nothing.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"

namespace {

using States = std::uint32_t;

constexpr States Bit(GAME_STATE s) { return States{1} << static_cast<int>(s); }

constexpr States Only(std::initializer_list<GAME_STATE> states) {
    States set = 0;
    for (GAME_STATE s : states) set |= Bit(s);
    return set;
}

constexpr States kAny = ~States{0};

constexpr States AllBut(GAME_STATE s) { return kAny & ~Bit(s); }

struct Transition {
    GAME_FACT fact;
    States from;
    GAME_STATE to;
};

using S = GAME_STATE;
using F = GAME_FACT;

constexpr std::array kTransitions = {
    Transition{F::STARTED, kAny, S::INIT},
    Transition{F::BOARD_SET, Only({S::INIT}), S::FIRST_EFFECT},
    Transition{F::BOARD_APPEARED, Only({S::FIRST_EFFECT}), S::FIRST},
    Transition{F::SHOT_LAUNCHED, Only({S::READY, S::FIRST}), S::SHOT},
    // A recall after a clearing break reports twice; only a game in play advances, once.
    Transition{F::ALL_BALLS_BACK, Only({S::SHOT, S::READY, S::FIRST, S::USE_ITEM}), S::NEXT_ROUND},
    // The last break of a clear can come after the advance started; the clear stands.
    Transition{F::ADVANCE_DONE, AllBut(S::CLEAR), S::CHECK},
    Transition{F::BOARD_CLEARED, AllBut(S::CLEAR), S::CLEAR},
    Transition{F::BOARD_SAFE, Only({S::CHECK}), S::READY},
    Transition{F::BOARD_LOST, Only({S::CHECK}), S::DIE},
    Transition{F::ITEM_DONE, Only({S::USE_ITEM}), S::READY},
    // A continue paid after the game moved on (a late video) revives nothing.
    Transition{F::CONTINUE_PAID, Only({S::DIE}), S::RETRY},
    Transition{F::RETRY_DONE, AllBut(S::CLEAR), S::READY},
    Transition{F::SHOT_UNDONE, Only({S::SHOT, S::READY}), S::READY},
    Transition{F::EXTRA_BALLS_ADDED, kAny, S::READY},
    Transition{F::GAME_LEFT, kAny, S::Release},
};

}  // namespace

std::optional<GAME_STATE> GameManager::NextState(GAME_STATE current, GAME_FACT fact) {
    for (const Transition& t : kTransitions) {
        if (t.fact == fact) return (t.from & Bit(current)) != 0 ? std::optional(t.to) : std::nullopt;
    }
    return std::nullopt;
}

void GameManager::Apply(GAME_FACT fact) {
    if (const auto next = NextState(m_play->m_state, fact)) Controller::Ingame::ChangeState(*m_play, *next);
}
