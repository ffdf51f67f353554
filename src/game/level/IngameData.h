#pragma once
// The level in play (Data::LevelInPlay) and the only writer of its figures (Controller::Ingame),
// which raises a change event for every figure the screens watch.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/GameTypes.h"
#include "game/level/Board.h"
#include "game/level/GameTileData.h"
#include "rules/CountChange.h"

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

// The level in play: its number, state, board and every figure of one game. The game scene owns
// one per game, so each game starts from fresh figures.
struct LevelInPlay {
    static constexpr std::array<int, 5> arrayContinueGem = {200, 300, 400, 500, 1000};
    int level = 1;
    GAME_STATE m_state = GAME_STATE::NONE;

    // Cells, feeds, occupants and the rules' lists of the current game.
    Board board;

    float random90 = 0;
    float random360 = 0;
    int addBallWithBuff = 0;
    bool enableAddBallWithItem = false;
    bool enableAddBallWithAds = false;
    bool enableGoldenAim = false;
    int score = 0;
    int secondStarScore = 0;
    int maxStarScore = 0;
    int brickCombo = 0;
    int giftCount = 0;
    int gemCount = 0;
    int roundGem = 0;
    int earnedGem = 0;  // paid into the wallet by this game's gem bricks, less what an undo took back
    int splashEnergyCount = 0;
    bool enableSplash = false;
    bool isFirstClearMap = false;
    bool isEnableContinueAds = true;
    int continueGemCount = 0;
    std::optional<FreeItemInfo> freeItemInfo;
    // False when the level's map could not be read: the game scene must not start the board.
    bool isMapValid = false;
};
// The level in play of the running game scene; outside a game scene, a stand-in (tests and tools
// drive the game layer through it).
LevelInPlay& Play();
// The game scene hands over its level in play for as long as it lives; null returns to the stand-in.
void SetPlay(LevelInPlay* play);
// Returns to the stand-in if `play` is the one handed over (a later scene may have handed its own).
void ReleasePlay(const LevelInPlay* play);

}  // namespace Data

namespace Controller {

// Every writer takes the level in play it writes; the game layer hands over its own, and the game
// scene hands the HUD the same one.
struct Ingame {
    using Play = Data::LevelInPlay;

    static inline engine::BasicEvent<GameStateChange> m_eventChangeGameState;
    // A fact of the game in play, for the game manager of that game to act on.
    static inline engine::BasicEvent<Play*, GAME_FACT> m_eventFact;
    static inline engine::BasicEvent<CountChange> m_eventChangeScore;
    static inline engine::BasicEvent<CountChange> m_eventChangeGiftCount;
    static inline engine::BasicEvent<CountChange> m_eventChangeGemCount;
    static inline engine::Event m_eventChangeFreeItem;
    static inline engine::Event m_eventChangeSplash;
    static inline engine::Event m_eventChangeBrick;

    static void SetLevel(Play& play, int level);
    // Reads the map of play.level and resets every figure; false (and an empty board) when the
    // map is missing or invalid.
    static bool InitData(Play& play);
    // Tells the game manager of `play` that `fact` has happened; the manager picks the next state.
    static void Report(Play& play, GAME_FACT fact) { m_eventFact.Invoke(&play, fact); }
    // Records `state` as the next one (the game manager's to call). Outside a change it is entered
    // at once; asked for by a listener of a change, it is entered once that change has reached
    // every listener.
    static void ChangeState(Play& play, GAME_STATE state);
    // Forgets the changes not yet entered (a new game starts from INIT alone).
    static void ResetStateQueue();

    static void SetScore(Play& play, int n);
    static void AddScore(Play& play, int n);
    static void SetGiftCount(Play& play, int n);
    static void AddGiftCount(Play& play, int n);
    static void SetGemCount(Play& play, int n);
    static void AddGemCount(Play& play, int n);
    static void SetRoundGem(Play& play, int n);
    static void AddRoundGem(Play& play, int n);
    static void SetSplash(Play& play, bool isEnable, bool isAds);
    static void SetSplashEnergy(Play& play, int n);
    static void AddSplashEnergy(Play& play);
    static void SetAddBallWithItem(Play& play, bool b);
    static void SetAddBallWithAds(Play& play, bool b);
    static void SetGoldenAim(Play& play, bool b);
    static void SetBuffBall(Play& play, int n);
    static void AddBuffBall(Play& play, int n);
    static void SetBrickType(BRICK_TYPE type);
    static BRICK_TYPE GetBrickType();
    static void Continue(Play& play, bool isAds);
    static void InitContinueCount(Play& play);
    static void SetFreeItemState(Play& play);
    static void UseFreeItem(Play& play, ITEM_TYPE type);
    static void SetScoreStarPoint(Play& play);

    // The board model of a map: the column feeds, an empty board and the mission list.
    static void SetBlockData(Play& play, const TableMap& map);
    static void CreateBigBrickData(Play& play, GameBrickData& brick);
    // Empties the board and all lists (also frees the occupants).
    static void ClearBoard(Play& play);

    // The screens' forms of the state change and the continue, on the running game's level.
    static void ChangeState(GAME_STATE state) { ChangeState(Data::Play(), state); }
    static void Report(GAME_FACT fact) { Report(Data::Play(), fact); }
    static void Continue(bool isAds) { Continue(Data::Play(), isAds); }

private:
    struct PendingState {
        Play* play = nullptr;
        GAME_STATE state = GAME_STATE::NONE;
    };
    static inline std::deque<PendingState> s_pendingStates;
    static inline bool s_isChangingState = false;
};

}  // namespace Controller
