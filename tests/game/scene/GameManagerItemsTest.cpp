// Items, free items and undo through the state machine.

#include "GameManagerFixture.h"

TEST_F(GameManagerTest, SecondAddBallInOneShotIsIgnoredWithoutSound) {
    StartAtFirst(kTwoRows);
    inventory = 3;
    game->UseItem(ITEM_TYPE::ADD_BALL);
    game->UseItem(ITEM_TYPE::ADD_BALL);
    EXPECT_EQ(std::count(balls.items.begin(), balls.items.end(), ITEM_TYPE::ADD_BALL), 1);
    EXPECT_EQ(itemsUsed, 1);
    EXPECT_EQ(Sounds("Button"), 0);
    EXPECT_EQ(Popups("ItemShop"), 0);
    // Next shot the item may be used again.
    Shoot();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    game->UseItem(ITEM_TYPE::ADD_BALL);
    EXPECT_EQ(itemsUsed, 2);
}

TEST_F(GameManagerTest, FreeItemIsUsedBeforeTheInventoryAndEmptyInventoryOpensTheShop) {
    IngameMeta::Get().freeItemOfLevel = [](int) {
        return std::optional<FreeItemRow>(FreeItemRow{ITEM_TYPE::REDUCE_HP, 1});
    };
    StartAtFirst(R"({"h":20,"br":[{"x":1,"y":5,"hp":3,"t":0,"c":0},{"x":2,"y":9,"hp":8,"t":4,"c":2}]})");
    EXPECT_EQ(Popups("ItemTutorial"), 1);
    ASSERT_TRUE(Data::Play().freeItemInfo.has_value());
    game->UseItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(Data::Play().freeItemInfo->state, FREE_ITEM_STATE::NOT_FREE);
    EXPECT_EQ(itemsUsed, 0);
    EXPECT_EQ(Popups("ReduceHp"), 1);
    EXPECT_EQ(At(1, 5), nullptr);  // 3 points: broken by the item
    game->UseItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(Popups("ItemShop"), 1);
    EXPECT_EQ(Sounds("Button"), 1);
    EXPECT_EQ(BrickAt(2, 9)->hp, 4);
    // The golden aim needs no inventory and is never taken from it.
    game->UseItem(ITEM_TYPE::GOLDEN_AIM);
    EXPECT_TRUE(Data::Play().enableGoldenAim);
    EXPECT_EQ(itemsUsed, 0);
}

TEST_F(GameManagerTest, FreeItemCountIsTheNumberOfFreeUses) {
    struct Case {
        int count;
        int freeUses;  // before the inventory is asked
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{0, 6}, Case{-1, 6}}) {
        Data::Play().freeItemInfo = FreeItemInfo(ITEM_TYPE::REMOVE_LASTLINE, c.count);
        int free = 0;
        for (int i = 0; i < 6; ++i) {
            if (Data::Play().freeItemInfo->state == FREE_ITEM_STATE::NOT_FREE) break;
            Controller::Ingame::UseFreeItem(Data::Play(), ITEM_TYPE::REMOVE_LASTLINE);
            ++free;
        }
        EXPECT_EQ(free, c.freeUses) << "count " << c.count;
    }
    Data::Play().freeItemInfo = FreeItemInfo(ITEM_TYPE::REMOVE_LASTLINE, 1);
    Controller::Ingame::UseFreeItem(Data::Play(), ITEM_TYPE::ADD_BALL);  // another item: not consumed
    EXPECT_EQ(Data::Play().freeItemInfo->state, FREE_ITEM_STATE::ENABLE_FREE);
}

TEST_F(GameManagerTest, UndoTakesBackTheGemsAndTheBreaksOfTheShot) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":1,"t":0,"c":0,"e":7},{"x":6,"y":6,"hp":5,"t":0,"c":0}]})");
    Shoot();
    BrickAt(2, 6)->brickItem->Hit();
    EXPECT_GE(gems, 1);
    EXPECT_LE(gems, 3);
    EXPECT_EQ(Data::Play().roundGem, gems);
    EXPECT_EQ(Data::Play().earnedGem, gems) << "what the result will show";
    EXPECT_EQ(Data::Play().gemCount, 0);
    game->RestoreStage();
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(Data::Play().roundGem, 0);
    EXPECT_EQ(Data::Play().earnedGem, 0);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::READY);
    EXPECT_NE(BrickAt(2, 6), nullptr);
    EXPECT_EQ(balls.Count("RestoreStage"), 1);
    EXPECT_EQ(effects.shown["RestoreStage"], 1);
}

TEST_F(GameManagerTest, UndoInReadyPutsBackTheBoardTheLastShotStartedFrom) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":1,"t":0,"c":0,"e":7},{"x":6,"y":6,"hp":5,"t":0,"c":0},
        {"x":4,"y":8,"hp":5,"t":5,"c":0},{"x":7,"y":13,"hp":9,"t":0,"c":0}],"bu":[{"x":8,"y":5,"buff":0}]})");
    Shoot();
    BrickAt(2, 6)->brickItem->Hit();
    BrickAt(6, 6)->brickItem->Hit();
    BuffAt(8, 5)->buffItem->Touch();
    const int shotGems = gems;
    ASSERT_GE(shotGems, 1);
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    ASSERT_NE(BrickAt(7, 12), nullptr);  // the new top row came in
    ASSERT_FALSE(BrickAt(4, 7)->enableBreak);
    game->RestoreStage();
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::READY);
    ASSERT_NE(BrickAt(2, 6), nullptr);
    EXPECT_EQ(BrickAt(2, 6)->hp, 1);
    ASSERT_NE(BrickAt(6, 6), nullptr);
    EXPECT_EQ(BrickAt(6, 6)->hp, 5);
    EXPECT_TRUE(BrickAt(4, 8)->enableBreak);
    EXPECT_EQ(At(7, 12), nullptr);
    EXPECT_EQ(Data::Play().board.m_arrayLineTiles[7].current, 13);
    ASSERT_NE(BuffAt(8, 5), nullptr);
    EXPECT_EQ(Data::Play().addBallWithBuff, 0);
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(Data::Play().earnedGem, 0) << "the gems of a shot undone after its advance";
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 4u);
    for (auto [x, y] : {std::pair{2, 6}, {6, 6}, {4, 8}}) {
        ASSERT_NE(BrickAt(x, y)->brickItem, nullptr);
        EXPECT_EQ(BrickAt(x, y)->brickItem->GetNode()->LocalPosition(), GameBrickManager::CellPosition(x, y));
    }
    // The same shot again plays out as before.
    Shoot();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_NE(BrickAt(7, 12), nullptr);
    EXPECT_NE(BrickAt(2, 5), nullptr);
}

// Undo during the shot (false) and in READY after the row advance (true).
class GameManagerUndoTest : public GameManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameManagerUndoTest, UndoTakesBackTheScoreAndTheSplashEnergyOfTheShot) {
    const bool afterAdvance = GetParam();
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":1,"t":0,"c":0},{"x":6,"y":9,"hp":9,"t":0,"c":0}],
        "bu":[{"x":7,"y":6,"buff":10}]})");
    Controller::Ingame::SetScore(Data::Play(), 40);  // what earlier shots scored
    Controller::Ingame::SetSplashEnergy(Data::Play(), 2);
    auto playShot = [&] {
        Shoot();
        BrickAt(2, 6)->brickItem->Hit();
        BuffAt(7, 6)->buffItem->Touch();
        if (afterAdvance) {
            balls.ArriveAll();
            ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
        }
    };
    playShot();
    const int shotScore = Data::Play().score;
    ASSERT_GT(shotScore, 40);
    ASSERT_EQ(Data::Play().splashEnergyCount, 3);
    ASSERT_TRUE(game->CanRestoreStage());
    game->RestoreStage();
    EXPECT_EQ(Data::Play().score, 40);
    EXPECT_EQ(Data::Play().splashEnergyCount, 2);
    // The same shot again earns what it earned the first time, not twice that.
    playShot();
    EXPECT_EQ(Data::Play().score, shotScore);
    EXPECT_EQ(Data::Play().splashEnergyCount, 3);
}

INSTANTIATE_TEST_SUITE_P(DuringShotAndInReady, GameManagerUndoTest, ::testing::Bool());

// An item used in READY is paid for and kept; there is no shot left to undo, so the undo is
// refused (the HUD greys its button from CanRestoreStage) and puts nothing back.
TEST_F(GameManagerTest, UndoAfterAnItemInReadyIsRefusedAndKeepsTheItem) {
    StartAtFirst(R"({"h":20,"br":[{"x":2,"y":6,"hp":12,"t":0,"c":0},{"x":6,"y":9,"hp":30,"t":0,"c":0}]})");
    inventory = 1;
    EXPECT_FALSE(game->CanRestoreStage());  // no shot yet
    Shoot();
    balls.ArriveAll();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_TRUE(game->CanRestoreStage());
    game->UseItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(BrickAt(2, 5)->hp, 6);
    EXPECT_FALSE(game->CanRestoreStage());
    const std::size_t statesBefore = states.size();
    game->RestoreStage();
    EXPECT_EQ(BrickAt(2, 5)->hp, 6);
    EXPECT_EQ(BrickAt(6, 8)->hp, 15);
    EXPECT_EQ(balls.Count("RestoreStage"), 0);
    EXPECT_EQ(states.size(), statesBefore);
}

TEST_F(GameManagerTest, NewlyOpenedBallsAreShownOneByOneThenTheResult) {
    std::vector<int> opened = {4, 9};
    IngameMeta::Get().takeOpenedBall = [&]() -> std::optional<int> {
        if (opened.empty()) return std::nullopt;
        const int b = opened.front();
        opened.erase(opened.begin());
        return b;
    };
    StartAtFirst(kTwoRows);
    game->CheckOpenBall();
    EXPECT_EQ(Popups("OpenBall"), 1);
    EXPECT_EQ(Popups("Result"), 0);
    game->CheckOpenBall();  // the close action of the first popup
    game->CheckOpenBall();
    EXPECT_EQ(Popups("OpenBall"), 2);
    EXPECT_EQ(Popups("Result"), 1);
}

TEST_F(GameManagerTest, SplashTutorialOpensOnceWhenTheEnergyIsFull) {
    bool shown = false;
    IngameMeta::Get().splashTutorialShown = [&] { return shown; };
    IngameMeta::Get().markSplashTutorialShown = [&] { shown = true; };
    StartAtFirst(kTwoRows);
    Controller::Ingame::ChangeState(GAME_STATE::READY);
    EXPECT_EQ(Popups("SplashTutorial"), 0);
    Controller::Ingame::SetSplashEnergy(Data::Play(), 5);
    Controller::Ingame::ChangeState(GAME_STATE::READY);
    Controller::Ingame::ChangeState(GAME_STATE::READY);
    EXPECT_EQ(Popups("SplashTutorial"), 1);
    EXPECT_TRUE(shown);
}
