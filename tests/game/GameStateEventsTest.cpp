// Screens subscribe to the state change long after the game scene is built: they must still hear
// every state of a shot once, in the order the game went through them.

#include "GameManagerFixture.h"

TEST_F(GameManagerTest, DISABLED_AListenerAddedAfterTheSceneHearsEveryStateOfAShotOnceInOrder) {
    StartAtFirst(kTwoRows);
    std::vector<GAME_STATE> late;
    engine::Subscription s(Controller::Ingame::m_eventChangeGameState, [&] { late.push_back(Data::Ingame::m_state); });
    Shoot();
    BrickAt(1, 5)->brickItem->Hit();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    const std::vector<GAME_STATE> shot = {GAME_STATE::SHOT, GAME_STATE::NEXT_ROUND, GAME_STATE::CHECK,
                                          GAME_STATE::READY};
    EXPECT_EQ(late, shot);
    // The listener that was there first hears the same run.
    const std::vector<GAME_STATE> early(states.end() - static_cast<std::ptrdiff_t>(shot.size()), states.end());
    EXPECT_EQ(early, shot);
}
