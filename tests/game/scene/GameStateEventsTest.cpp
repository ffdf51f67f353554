// Screens subscribe to the state change long after the game scene is built: they must still hear
// every state of a shot once, in the order the game went through them.

#include <optional>

#include "GameManagerFixture.h"

TEST_F(GameManagerTest, AListenerAddedAfterTheSceneHearsEveryStateOfAShotOnceInOrder) {
    StartAtFirst(kTwoRows);
    std::vector<GAME_STATE> late;
    std::vector<GAME_STATE> from;
    engine::Subscription s(Controller::Ingame::m_eventChangeGameState, [&](GameStateChange change) {
        late.push_back(change.to);
        from.push_back(change.from);
        EXPECT_EQ(Data::Play().m_state, change.to);  // heard once the state is entered
    });
    Shoot();
    BrickAt(1, 5)->brickItem->Hit();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    const std::vector<GAME_STATE> shot = {GAME_STATE::SHOT, GAME_STATE::NEXT_ROUND, GAME_STATE::CHECK,
                                          GAME_STATE::READY};
    EXPECT_EQ(late, shot);
    EXPECT_EQ(from, (std::vector<GAME_STATE>{GAME_STATE::FIRST, GAME_STATE::SHOT, GAME_STATE::NEXT_ROUND,
                                             GAME_STATE::CHECK}));
    // The listener that was there first hears the same run.
    const std::vector<GAME_STATE> early(states.end() - static_cast<std::ptrdiff_t>(shot.size()), states.end());
    EXPECT_EQ(early, shot);
}

TEST_F(GameManagerTest, AChangeAskedForByAListenerWaitsUntilEveryListenerHeardTheCurrentOne) {
    StartAtFirst(kTwoRows);
    std::vector<std::pair<int, GAME_STATE>> heard;
    // The first listener asks for the next state at once; the second must still hear SHOT first.
    engine::Subscription first(Controller::Ingame::m_eventChangeGameState, [&](GameStateChange change) {
        heard.emplace_back(1, change.to);
        if (change.to == GAME_STATE::SHOT) Controller::Ingame::ChangeState(GAME_STATE::USE_ITEM);
    });
    engine::Subscription second(Controller::Ingame::m_eventChangeGameState,
                                [&](GameStateChange change) { heard.emplace_back(2, change.to); });
    Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    const std::vector<std::pair<int, GAME_STATE>> expected = {
        {1, GAME_STATE::SHOT}, {2, GAME_STATE::SHOT}, {1, GAME_STATE::USE_ITEM}, {2, GAME_STATE::USE_ITEM}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::USE_ITEM);
}

// The facts that must not move a game that has gone past them, beside the ones that do.
TEST(GameTransitions, AFactLeadsOnlyFromTheStatesItCanArriveIn) {
    using S = GAME_STATE;
    using F = GAME_FACT;
    const struct {
        S from;
        F fact;
        std::optional<S> to;
    } cases[] = {
        {S::READY, F::SHOT_LAUNCHED, S::SHOT},
        {S::FIRST, F::SHOT_LAUNCHED, S::SHOT},
        {S::SHOT, F::SHOT_LAUNCHED, std::nullopt},
        {S::SHOT, F::ALL_BALLS_BACK, S::NEXT_ROUND},
        {S::CLEAR, F::ALL_BALLS_BACK, std::nullopt},
        {S::NEXT_ROUND, F::ALL_BALLS_BACK, std::nullopt},
        {S::NEXT_ROUND, F::ADVANCE_DONE, S::CHECK},
        {S::CLEAR, F::ADVANCE_DONE, std::nullopt},
        {S::SHOT, F::BOARD_CLEARED, S::CLEAR},
        {S::CHECK, F::BOARD_CLEARED, S::CLEAR},
        {S::CLEAR, F::BOARD_CLEARED, std::nullopt},
        {S::CHECK, F::BOARD_SAFE, S::READY},
        {S::CHECK, F::BOARD_LOST, S::DIE},
        {S::READY, F::BOARD_LOST, std::nullopt},
        {S::DIE, F::CONTINUE_PAID, S::RETRY},
        {S::READY, F::CONTINUE_PAID, std::nullopt},
        {S::RETRY, F::RETRY_DONE, S::READY},
        {S::CLEAR, F::RETRY_DONE, std::nullopt},
        {S::NEXT_ROUND, F::SHOT_UNDONE, std::nullopt},
        {S::DIE, F::GAME_LEFT, S::Release},
        {S::INIT, F::BOARD_SET, S::FIRST_EFFECT},
        {S::FIRST_EFFECT, F::BOARD_APPEARED, S::FIRST},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::NextState(c.from, c.fact), c.to)
            << GameStateName(c.from) << " + " << GameFactName(c.fact);
    }
}

TEST_F(GameManagerTest, AFactOfAnotherGameLeavesThisOneAlone) {
    StartAtFirst(kTwoRows);
    Data::LevelInPlay other;
    other.m_state = GAME_STATE::READY;
    Controller::Ingame::Report(other, GAME_FACT::SHOT_LAUNCHED);
    Controller::Ingame::Report(other, GAME_FACT::GAME_LEFT);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST);
    EXPECT_EQ(other.m_state, GAME_STATE::READY);
    Controller::Ingame::Report(GAME_FACT::SHOT_LAUNCHED);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
}
