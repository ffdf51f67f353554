// Scenarios on a real board: hits, breaks, splash, undo and the row advance.

#include "FactLog.h"
#include "GameplayFixture.h"

class BoardTest : public GameplayFixture {
protected:
    // The advance of SetNextRound, played to its end.
    void Advance() {
        Data::Play().m_state = GAME_STATE::NEXT_ROUND;
        board->SetNextRound();
        ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 300));
    }
    FactLog facts;
};

TEST_F(BoardTest, LastPointBreaksOnThatHitReportedAsNotForced) {
    MakeBoard(Map({B(3, 5, 2)}));
    GameBrickData* brick = BrickAt(3, 5);
    brick->brickItem->Hit();
    EXPECT_EQ(brick->hp, 1);
    EXPECT_EQ(brick->brickItem->Label()->text, "1");
    EXPECT_TRUE(breaks.empty());
    brick->brickItem->Hit();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_FALSE(forced[0]);
    EXPECT_EQ(At(3, 5), nullptr);
    EXPECT_EQ(brick->brickItem, nullptr);
    EXPECT_TRUE(board->IsClear());
    EXPECT_EQ(board->PooledBricks(), 1u);
    // A late contact on the removed brick changes nothing.
    board->OnCollisionBrick(brick);
    EXPECT_EQ(breaks.size(), 1u);
}

TEST_F(BoardTest, SplashStrikesTheEightNeighboursEachBreakReported) {
    std::vector<TableGameBrick> br = {B(5, 6, 5)};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) br.push_back(B(5 + dx, 6 + dy, 1));
        }
    }
    br.push_back(B(7, 6, 1));  // two cells away: untouched
    MakeBoard(Map(br));
    Data::Play().enableSplash = true;
    board->OnCollisionBrick(BrickAt(5, 6));
    EXPECT_EQ(BrickAt(5, 6)->hp, 4);
    EXPECT_EQ(breaks.size(), 8u);
    EXPECT_NE(BrickAt(7, 6), nullptr);
    EXPECT_TRUE(BrickAt(5, 6)->brickItem->IsSplashShown());
}

TEST_F(BoardTest, UndoOfABroken2x2RestoresAllFourCellsAndTheMissionOnce) {
    MakeBoard(Map({B(3, 5, 2, 0, -1, 2, 2), B(8, 5, 3)}));
    board->ShotBall();
    GameBrickData* big = BrickAt(3, 5);
    board->CheckCollision(4, 6);  // a hit on a further cell counts for the brick
    EXPECT_EQ(big->hp, 1);
    board->OnCollisionBrick(BrickAt(8, 5));
    board->OnCollisionBrick(big);
    for (auto [x, y] : {std::pair{3, 5}, {3, 6}, {4, 5}, {4, 6}}) EXPECT_EQ(At(x, y), nullptr);
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);

    board->RestoreStage();
    EXPECT_EQ(At(3, 5), big);
    for (auto [x, y] : {std::pair{3, 6}, {4, 5}, {4, 6}}) {
        ASSERT_NE(At(x, y), nullptr);
        EXPECT_EQ(At(x, y)->AsBigBrick()->originBrickData, big);
    }
    EXPECT_EQ(
        std::count(Data::Play().board.m_listMissionBrick.begin(), Data::Play().board.m_listMissionBrick.end(), big), 1);
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 2u);
    EXPECT_EQ(big->hp, 2);
    EXPECT_EQ(BrickAt(8, 5)->hp, 3);
    ASSERT_NE(big->brickItem, nullptr);
    EXPECT_EQ(big->brickItem->Label()->text, "2");
    EXPECT_TRUE(Data::Play().board.m_listPrevRemoveTiles.empty());
}

TEST_F(BoardTest, UndoKeepsPointsTakenByAnItemBeforeTheShot) {
    MakeBoard(Map({B(3, 5, 10)}));
    board->ApplyItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(BrickAt(3, 5)->hp, 5);
    board->ShotBall();
    board->OnCollisionBrick(BrickAt(3, 5));
    board->RestoreStage();
    EXPECT_EQ(BrickAt(3, 5)->hp, 5);
}

TEST_F(BoardTest, UndoReturnsAddBallBuffAndTakesItsBallsBack) {
    dispatchLasers = false;
    MakeBoard(Map({B(0, 8, 3)}, {F(4, 6, BUFF_TYPE::ADD_BALL_3)}));
    board->ShotBall();
    GameBuffData* buff = BuffAt(4, 6);
    Data::Play().addBallWithBuff = 3;  // what GameManager adds for this buff
    board->AddRemoveBuff(buff);
    EXPECT_EQ(At(4, 6), nullptr);
    board->RestoreStage();
    EXPECT_EQ(At(4, 6), buff);
    EXPECT_EQ(Data::Play().addBallWithBuff, 0);
    EXPECT_NE(buff->buffItem, nullptr);
}

TEST_F(BoardTest, AdvanceMovesEverythingDownAndFeedsTheTopRow) {
    MakeBoard(Map({B(2, 5, 3), B(4, 13, 4), B(6, 5, 2, 0, -1, 2, 2)}));
    GameBrickData* big = BrickAt(6, 5);
    Advance();
    EXPECT_NE(BrickAt(2, 4), nullptr);
    EXPECT_EQ(At(2, 5), nullptr);
    EXPECT_EQ(BrickAt(6, 4), big);
    EXPECT_EQ(big->posiY, 4);
    for (auto [x, y] : {std::pair{6, 5}, {7, 4}, {7, 5}}) {
        ASSERT_NE(At(x, y), nullptr);
        EXPECT_EQ(At(x, y)->AsBigBrick()->originBrickData, big);
        EXPECT_EQ(At(x, y)->posiY, y);
    }
    GameBrickData* top = BrickAt(4, 12);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->hp, 4);
    ASSERT_NE(top->brickItem, nullptr);
    EXPECT_EQ(top->brickItem->GetNode()->LocalPosition(), GameBrickManager::CellPosition(4, 12));
    EXPECT_EQ(facts.Count(GAME_FACT::ADVANCE_DONE), 1) << "once the board has landed";
    EXPECT_EQ(Sounds("BrickDown"), 1);
}

TEST_F(BoardTest, BuffReachingRowZeroIsRemovedInTheSameAdvance) {
    dispatchLasers = false;
    MakeBoard(Map({B(0, 8, 3)}, {F(5, 1, BUFF_TYPE::RANDOM_90)}));
    GameBuffItem* item = BuffAt(5, 1)->buffItem;
    Advance();
    EXPECT_EQ(At(5, 0), nullptr);
    EXPECT_EQ(At(5, 1), nullptr);
    EXPECT_TRUE(item->IsHiding());
    Frames(30);
    EXPECT_EQ(board->PooledBuffs(), 1u);
}

TEST_F(BoardTest, TouchedBuffsFadeAtTheNextAdvance) {
    dispatchLasers = false;
    MakeBoard(Map({B(0, 8, 3)}, {F(5, 6, BUFF_TYPE::LASER_CROSS), F(7, 6, BUFF_TYPE::RANDOM_360)}));
    BuffAt(5, 6)->buffItem->Touch();
    BuffAt(5, 6)->buffItem->Touch();  // stays until the shot ends
    ASSERT_EQ(touched.size(), 2u);
    EXPECT_NE(BuffAt(5, 6), nullptr);
    Advance();
    EXPECT_EQ(At(5, 5), nullptr);
    EXPECT_NE(BuffAt(7, 5), nullptr);  // untouched: moved down
}

TEST_F(BoardTest, FixedBrickHoldsTheColumnAndItsFeedStops) {
    const int fix = static_cast<int>(BRICK_EVENT_TYPE::fix);
    MakeBoard(Map({B(3, 11, 5, 0, fix), B(3, 12, 6), B(3, 13, 7), B(3, 14, 8), B(5, 3, 9)}, {}, 30));
    Advance();
    EXPECT_EQ(BrickAt(3, 11)->hp, 5);
    EXPECT_EQ(BrickAt(3, 12)->hp, 6);                               // stopped on the fixed brick
    EXPECT_EQ(Data::Play().board.m_arrayLineTiles[3].current, 13);  // row 12 still occupied: no new row
    EXPECT_EQ(BrickAt(5, 2)->hp, 9);
    Advance();
    EXPECT_EQ(BrickAt(3, 12)->hp, 6);
    EXPECT_EQ(Data::Play().board.m_arrayLineTiles[3].current, 13);
}

TEST_F(BoardTest, OpenAndCloseFlipsEveryAdvanceAlsoWhileBlocked) {
    const int oc = static_cast<int>(BRICK_SHAPE::open_and_close);
    const int fix = static_cast<int>(BRICK_EVENT_TYPE::fix);
    MakeBoard(Map({B(2, 6, 5, oc), B(4, 5, 5, 0, fix), B(4, 6, 5, oc)}));
    GameBrickData* free = BrickAt(2, 6);
    GameBrickData* blocked = BrickAt(4, 6);
    EXPECT_TRUE(blocked->enableBreak);
    Advance();
    EXPECT_EQ(blocked->posiY, 6);
    EXPECT_FALSE(blocked->enableBreak);
    EXPECT_FALSE(free->enableBreak);
    EXPECT_TRUE(blocked->brickItem->ClosedMark()->ActiveSelf());
    EXPECT_FALSE(blocked->brickItem->OpenMark()->ActiveSelf());
    board->OnCollisionBrick(blocked);  // closed: the hit does nothing
    EXPECT_EQ(blocked->hp, 5);
    Advance();
    EXPECT_TRUE(blocked->enableBreak);
    EXPECT_TRUE(blocked->brickItem->OpenMark()->ActiveSelf());
    board->OnCollisionBrick(blocked);
    EXPECT_EQ(blocked->hp, 4);
}

TEST_F(BoardTest, DeathAndDangerLookAtBricksOnly) {
    MakeBoard(Map({B(0, 1, 3), B(3, 2, 1, 0, -1, 2, 2)}, {F(5, 0, BUFF_TYPE::ADD_BALL_1)}));
    EXPECT_FALSE(board->IsDie());
    EXPECT_TRUE(board->IsAlertDie());
    Advance();
    EXPECT_TRUE(board->IsDie());
    EXPECT_TRUE(board->IsAlertDie());  // the 2 x 2 brick's lower left cell is on row 1 now
}

TEST_F(BoardTest, FlyInLandsEveryObjectThenEnds) {
    TableMap map = Map({B(0, 4, 1), B(10, 12, 1), B(5, 6, 1, 0, -1, 2, 2)}, {F(3, 3, BUFF_TYPE::ADD_BALL_1)});
    Controller::Ingame::SetBlockData(Data::Play(), map);
    engine::Node* root = TestScene().CreateNode("Board");
    board = root->AddBehaviour<GameBrickManager>();
    board->SetScene(root->CreateChild("Blocks"), root->CreateChild("Hide"), &effects, Data::Play());
    board->Init({}, {});
    engine::SequenceHandle h = board->SetFirstBrick();
    Frames(2);
    EXPECT_TRUE(h.IsRunning());
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([&] { return !h.IsRunning(); }, 300));
    EXPECT_EQ(board->AppearEffectCount(), 0);
    ASSERT_NE(BrickAt(10, 12)->brickItem, nullptr);
    EXPECT_EQ(BrickAt(10, 12)->brickItem->GetNode()->LocalPosition(), GameBrickManager::CellPosition(10, 12));
    EXPECT_NE(BuffAt(3, 3)->buffItem, nullptr);
    EXPECT_EQ(At(6, 7)->posiX, 6);
    EXPECT_EQ(At(6, 7)->posiY, 7);
}

TEST_F(BoardTest, LargeBrickBrokenBeforeItsTopRowCameInLeavesNoCellBehind) {
    // A 2 x 2 brick whose upper row is still in the feed breaks; that row must not come in on
    // its own and block both columns for the rest of the level.
    MakeBoard(Map({B(3, 12, 1, 0, -1, 2, 2), B(3, 14, 5), B(4, 15, 6)}, {}, 20));
    EXPECT_EQ(At(3, 13), nullptr);  // not on the board yet
    board->OnCollisionBrick(BrickAt(3, 12));
    for (int i = 0; i < 3; ++i) Advance();
    ASSERT_NE(BrickAt(3, 11), nullptr);
    EXPECT_EQ(BrickAt(3, 11)->hp, 5);
    ASSERT_NE(BrickAt(4, 12), nullptr);
    EXPECT_EQ(BrickAt(4, 12)->hp, 6);
    for (int y = 0; y < ConstData::mapY; ++y) {
        for (int x : {3, 4}) {
            GameTileData* t = At(x, y);
            EXPECT_TRUE(t == nullptr || t->AsBigBrick() == nullptr) << x << "," << y;
        }
    }
}

TEST_F(BoardTest, LargeBrickEnteringRowByRowMovesAsOne) {
    MakeBoard(Map({B(3, 12, 9, 0, -1, 2, 3)}, {}, 20));
    GameBrickData* big = BrickAt(3, 12);
    for (int i = 0; i < 4; ++i) Advance();
    EXPECT_EQ(BrickAt(3, 8), big);
    for (auto [x, y] : {std::pair{3, 9}, {3, 10}, {4, 8}, {4, 9}, {4, 10}}) {
        ASSERT_NE(At(x, y), nullptr) << x << "," << y;
        EXPECT_EQ(At(x, y)->AsBigBrick()->originBrickData, big);
    }
    EXPECT_EQ(At(3, 11), nullptr);
    board->CheckCollision(4, 10);
    EXPECT_EQ(big->hp, 8);
}

TEST_F(BoardTest, PooledObjectsAreReused) {
    MakeBoard(Map({B(1, 5, 1), B(2, 5, 1), B(1, 13, 1)}));
    GameBrickItem* first = BrickAt(1, 5)->brickItem;
    board->OnCollisionBrick(BrickAt(1, 5));
    board->OnCollisionBrick(BrickAt(2, 5));
    EXPECT_EQ(board->PooledBricks(), 2u);
    Advance();
    EXPECT_EQ(board->PooledBricks(), 1u);
    EXPECT_EQ(BrickAt(1, 12)->brickItem, first);
    EXPECT_EQ(first->Brick(), BrickAt(1, 12));
}
