#pragma once
// The enumerations and constants one game is built from. The numbers are stored in map files and
// compared numerically (states), so every member keeps its fixed value.

#include <cstdint>

#include "data/GameTypes.h"  // ITEM_TYPE, shared with the meta game

enum class BRICK_SHAPE : int {
    square = 0,
    triangle = 1,
    regular_triangle = 2,
    diamond = 3,
    circle = 4,
    open_and_close = 5,
    unbreakable = 6,
};
constexpr int kBrickShapeCount = 7;

enum class BRICK_ROTATION_TYPE : int { ROTATION_0 = 0, ROTATION_90 = 1, ROTATION_180 = 2, ROTATION_270 = 3 };

enum class BRICK_COLOR_TYPE : int {
    blue = 0,
    green = 1,
    lightgreen = 2,
    mint = 3,
    orange = 4,
    pink = 5,
    purple = 6,
    red = 7,
    yellow = 8,
};
constexpr int kBrickColorTypeCount = 9;

enum class BRICK_EVENT_TYPE : int {
    NONE = -1,
    bomb = 0,
    bomb_left_right = 1,
    bomb_up_down = 2,
    bomb_4direction = 3,
    missile = 4,
    lightning = 5,
    gift = 6,
    gems = 7,
    fix = 8,
    laser = 9,
};

// The brick palette the player chose.
enum class BRICK_TYPE : int { Cool = 0, Pastel = 1, Passion = 2, MAX = 3 };

enum class BUFF_TYPE : int {
    NONE = -1,
    ADD_BALL_1 = 0,
    ADD_BALL_2 = 1,
    LASER_UPDOWN = 2,
    LASER_LEFTRIGHT = 3,
    LASER_CROSS = 4,
    LASER_X = 5,
    RANDOM_90 = 6,
    RANDOM_360 = 7,
    LASER_CIRCLE = 8,
    MOVING_BAR = 9,
    SPLASH_ENERGY = 10,
    ADD_BALL_3 = 11,
    ADD_BALL_4 = 12,
    ADD_BALL_5 = 13,
};

enum class GAME_STATE : int {
    NONE = 0,
    INIT = 1,
    FIRST_EFFECT = 2,
    FIRST = 3,
    SHOT = 4,
    NEXT_ROUND = 5,
    WAIT_EVENT = 6,
    CHECK = 7,
    READY = 8,
    USE_ITEM = 9,
    RETRY = 10,
    DIE = 11,
    CLEAR = 12,
    Release = 13,
};

// A state change as listeners hear it: raised once the state is entered, in the order entered.
struct GameStateChange {
    GAME_STATE from = GAME_STATE::NONE;
    GAME_STATE to = GAME_STATE::NONE;
};

// What a part of the game reports once it has happened. The parts only report; the game manager
// alone decides which state a fact leads to.
enum class GAME_FACT : int {
    STARTED,
    BOARD_SET,
    BOARD_APPEARED,
    SHOT_LAUNCHED,
    ALL_BALLS_BACK,
    ADVANCE_DONE,
    BOARD_CLEARED,
    BOARD_SAFE,
    BOARD_LOST,
    ITEM_DONE,
    CONTINUE_PAID,
    RETRY_DONE,
    SHOT_UNDONE,
    EXTRA_BALLS_ADDED,
    GAME_LEFT,
};

enum class FREE_ITEM_STATE : int { NOT_FREE = 0, ENABLE_FREE = 1, INFINITE_FREE = 2 };

struct ConstData {
    static constexpr int levelCount = 1000;
    static constexpr int baseBallCount = 50;
    static constexpr int mapX = 11;
    static constexpr int mapY = 13;
    static constexpr float brickSize = 0.63f;
    static constexpr float blockGap = 0.65f;
    static constexpr float twoStarScoreRate = 5.0f;
    static constexpr float threeStarScoreRate = 10.0f;
    static constexpr int adsGemCount = 50;
    static constexpr int splashEnergyMaxCount = 5;
    static constexpr int ballSmallRadius = 11;
    static constexpr int ballMediumRadius = 12;
    static constexpr int ballLargeRadius = 13;
    static constexpr const char* storeUrlAndroid = "https://play.google.com/store/apps/details?id=com.brickfall.game";
    static constexpr const char* storeUrlIos = "https://apps.apple.com/app/brickfall/id0000000000";
};

// Balls an add-ball buff is worth: 1..5, 0 for every other kind.
constexpr int AddBallCountOf(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1:
            return 1;
        case BUFF_TYPE::ADD_BALL_2:
            return 2;
        case BUFF_TYPE::ADD_BALL_3:
            return 3;
        case BUFF_TYPE::ADD_BALL_4:
            return 4;
        case BUFF_TYPE::ADD_BALL_5:
            return 5;
        default:
            return 0;
    }
}
constexpr bool IsAddBallBuff(BUFF_TYPE type) { return AddBallCountOf(type) > 0; }
// The four kinds that fire beams along lines (the whirl strikes its neighbours instead).
constexpr bool IsLineLaserBuff(BUFF_TYPE type) {
    return type == BUFF_TYPE::LASER_UPDOWN || type == BUFF_TYPE::LASER_LEFTRIGHT || type == BUFF_TYPE::LASER_CROSS ||
           type == BUFF_TYPE::LASER_X;
}
constexpr bool IsLaserBuff(BUFF_TYPE type) { return IsLineLaserBuff(type) || type == BUFF_TYPE::LASER_CIRCLE; }
constexpr bool IsValidBuffType(int v) { return v >= 0 && v <= 13; }
constexpr bool IsValidEventType(int v) { return v >= -1 && v <= 9; }

// Member names, for the log and for sprite names.
const char* GameStateName(GAME_STATE state);
const char* GameFactName(GAME_FACT fact);
const char* BrickPaletteName(BRICK_TYPE palette);
