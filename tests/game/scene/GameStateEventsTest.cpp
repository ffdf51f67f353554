// Screens subscribe to the state change long after the game scene is built: they must still hear
// every state of a shot once, in the order the game went through them.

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
