#pragma once
// The live figures of the current game (Data::Ingame) and their only writer (Controller::Ingame),
// which raises a change event for every figure the screens watch.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/board/Board.h"
#include "game/board/GameTileData.h"
#include "game/content/GameTypes.h"

struct TableMap;

struct FreeItemInfo {
    ITEM_TYPE type = ITEM_TYPE::REDUCE_HP;
    FREE_ITEM_STATE state = FREE_ITEM_STATE::NOT_FREE;
    int count = 0;
    FreeItemInfo() = default;
    FreeItemInfo(ITEM_TYPE t, int c)
        : type(t), state(c <= 0 ? FREE_ITEM_STATE::INFINITE_FREE : FREE_ITEM_STATE::ENABLE_FREE), count(c) {}
};

namespace Data {

struct Ingame {
    static constexpr std::array<int, 5> arrayContinueGem = {200, 300, 400, 500, 1000};
    static inline int level = 1;
    static inline GAME_STATE m_state = GAME_STATE::NONE;

    // Cells, feeds, occupants and the rules' lists of the current game.
    static inline Board board;

    static inline float random90 = 0;
    static inline float random360 = 0;
    static inline int addBallWithBuff = 0;
    static inline bool enableAddBallWithItem = false;
    static inline bool enableAddBallWithAds = false;
    static inline bool enableGoldenAim = false;
    static inline int score = 0;
    static inline int secondStarScore = 0;
    static inline int maxStarScore = 0;
    static inline int brickCombo = 0;
    static inline int giftCount = 0;
    static inline int gemCount = 0;
    static inline int roundGem = 0;
    static inline int splashEnergyCount = 0;
    static inline bool enableSplash = false;
    static inline bool isFirstClearMap = false;
    static inline bool isEnableContinueAds = true;
    static inline int continueGemCount = 0;
    static inline std::optional<FreeItemInfo> freeItemInfo;
    // False when the level's map could not be read: the game scene must not start the board.
    static inline bool isMapValid = false;
};

}  // namespace Data

namespace Controller {

struct Ingame {
    static inline engine::BasicEvent<GameStateChange> m_eventChangeGameState;
    static inline engine::Event m_eventChangeScore;
    static inline engine::Event m_eventChangeGiftCount;
    static inline engine::Event m_eventChangeGemCount;
    static inline engine::Event m_eventChangeFreeItem;
    static inline engine::Event m_eventChangeSplash;
    static inline engine::Event m_eventChangeBrick;

    static void SetLevel(int level);
    // Reads the map of Data::Ingame::level and resets every figure; false (and an empty board)
    // when the map is missing or invalid.
    static bool InitData();
    // Records `state` as the next one. Outside a change it is entered at once; asked for by a
    // listener of a change, it is entered once that change has reached every listener.
    static void ChangeState(GAME_STATE state);
    // Forgets the changes not yet entered (a new game starts from INIT alone).
    static void ResetStateQueue();

    static void SetScore(int n);
    static void AddScore(int n);
    static void SetGiftCount(int n);
    static void AddGiftCount(int n);
    static void SetGemCount(int n);
    static void AddGemCount(int n);
    static void SetRoundGem(int n);
    static void AddRoundGem(int n);
    static void SetSplash(bool isEnable, bool isAds);
    static void SetSplashEnergy(int n);
    static void AddSplashEnergy();
    static void SetAddBallWithItem(bool b);
    static void SetAddBallWithAds(bool b);
    static void SetGoldenAim(bool b);
    static void SetBuffBall(int n);
    static void AddBuffBall(int n);
    static void SetBrickType(BRICK_TYPE type);
    static BRICK_TYPE GetBrickType();
    static void Continue(bool isAds);
    static void InitContinueCount();
    static void SetFreeItemState();
    static void UseFreeItem(ITEM_TYPE type);
    static void SetScoreStarPoint();

    // The board model of a map: the column feeds, an empty board and the mission list.
    static void SetBlockData(const TableMap& map);
    static void CreateBigBrickData(GameBrickData& brick);
    // Empties the board and all lists (also frees the occupants).
    static void ClearBoard();

private:
    static inline std::deque<GAME_STATE> s_pendingStates;
    static inline bool s_isChangingState = false;
};

}  // namespace Controller
