#include "game/content/GameTypes.h"

#include <array>

const char* GameStateName(GAME_STATE state) {
    static constexpr std::array<const char*, 14> kNames = {
        "NONE",  "INIT",  "FIRST_EFFECT", "FIRST", "SHOT", "NEXT_ROUND", "WAIT_EVENT",
        "CHECK", "READY", "USE_ITEM",     "RETRY", "DIE",  "CLEAR",      "Release"};
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : "?";
}

const char* GameFactName(GAME_FACT fact) {
    static constexpr std::array<const char*, 15> kNames = {
        "STARTED",       "BOARD_SET",     "BOARD_APPEARED", "SHOT_LAUNCHED",     "ALL_BALLS_BACK",
        "ADVANCE_DONE",  "BOARD_CLEARED", "BOARD_SAFE",     "BOARD_LOST",        "ITEM_DONE",
        "CONTINUE_PAID", "RETRY_DONE",    "SHOT_UNDONE",    "EXTRA_BALLS_ADDED", "GAME_LEFT"};
    const auto i = static_cast<std::size_t>(fact);
    return i < kNames.size() ? kNames[i] : "?";
}

const char* BrickPaletteName(BRICK_TYPE palette) {
    switch (palette) {
        case BRICK_TYPE::Pastel:
            return "Pastel";
        case BRICK_TYPE::Passion:
            return "Passion";
        default:
            return "Cool";
    }
}
