// Brick events, laser buffs and items on a real board.

#include "FactLog.h"
#include "GameplayFixture.h"

namespace {
constexpr int kBomb = static_cast<int>(BRICK_EVENT_TYPE::bomb);
constexpr int kMissile = static_cast<int>(BRICK_EVENT_TYPE::missile);
constexpr int kLightning = static_cast<int>(BRICK_EVENT_TYPE::lightning);
constexpr int kLaser = static_cast<int>(BRICK_EVENT_TYPE::laser);
constexpr int kUnbreakableShape = static_cast<int>(BRICK_SHAPE::unbreakable);
}  // namespace

class BoardEventsTest : public GameplayFixture {};

TEST_F(BoardEventsTest, BombBreaksNeighboursWhateverTheirPointsAndChains) {
    // (2,5) bomb -> (3,5) bomb -> (4,5) breaks; (6,5) is out of reach.
    MakeBoard(Map({B(2, 5, 1, 0, kBomb), B(3, 5, 50, 0, kBomb), B(4, 5, 99), B(6, 5, 3), B(1, 6, 9)}));
    board->OnCollisionBrick(BrickAt(2, 5));
    EXPECT_EQ(breaks.size(), 4u);
    EXPECT_EQ(At(3, 5), nullptr);
    EXPECT_EQ(At(4, 5), nullptr);
    EXPECT_EQ(At(1, 6), nullptr);
    EXPECT_NE(BrickAt(6, 5), nullptr);
    EXPECT_EQ(Sounds("Boom"), 2);
}

TEST_F(BoardEventsTest, LineBombsSweepTheirRowAndColumn) {
    struct Case {
        BRICK_EVENT_TYPE event;
        bool row, column;
    };
    for (Case c :
         {Case{BRICK_EVENT_TYPE::bomb_left_right, true, false}, Case{BRICK_EVENT_TYPE::bomb_up_down, false, true},
          Case{BRICK_EVENT_TYPE::bomb_4direction, true, true}}) {
        breaks.clear();
        MakeBoard(Map(
            {B(5, 6, 1, 0, static_cast<int>(c.event)), B(0, 6, 9), B(10, 6, 9), B(5, 2, 9), B(5, 12, 9), B(4, 7, 9)}));
        board->OnCollisionBrick(BrickAt(5, 6));
        EXPECT_EQ(At(0, 6) == nullptr, c.row);
        EXPECT_EQ(At(10, 6) == nullptr, c.row);
        EXPECT_EQ(At(5, 2) == nullptr, c.column);
        EXPECT_EQ(At(5, 12) == nullptr, c.column);
        EXPECT_NE(At(4, 7), nullptr);
        TestScene().Find("Board")->Destroy();
        Frames(1);
    }
}

TEST_F(BoardEventsTest, BombOnALaserBuffFiresTheLaserAtOnce) {
    MakeBoard(Map({B(4, 6, 1, 0, kBomb), B(5, 10, 2), B(5, 2, 1)}, {F(5, 6, BUFF_TYPE::LASER_UPDOWN)}));
    board->OnCollisionBrick(BrickAt(4, 6));
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0]->type, BUFF_TYPE::LASER_UPDOWN);
    EXPECT_EQ(BrickAt(5, 10)->hp, 1);
    EXPECT_EQ(At(5, 2), nullptr);
    EXPECT_NE(BuffAt(5, 6), nullptr);  // the laser stays for the shot
}

TEST_F(BoardEventsTest, LaserXInACornerStrikesOnlyTheDiagonalInside) {
    MakeBoard(Map({B(1, 1, 5), B(3, 3, 5), B(10, 10, 5), B(1, 0, 5), B(0, 1, 5)}));
    board->ApplyBuff(BUFF_TYPE::LASER_X, 0, 0);
    EXPECT_EQ(BrickAt(1, 1)->hp, 4);
    EXPECT_EQ(BrickAt(3, 3)->hp, 4);
    EXPECT_EQ(BrickAt(10, 10)->hp, 4);
    EXPECT_EQ(BrickAt(1, 0)->hp, 5);
    EXPECT_EQ(BrickAt(0, 1)->hp, 5);
}

TEST_F(BoardEventsTest, LaserShapesStrikeTheirCellsAndLargeBricksOncePerCell) {
    MakeBoard(Map({B(2, 4, 10, 0, -1, 2, 2), B(3, 9, 10), B(8, 5, 10), B(4, 6, 10)}));
    board->ApplyBuff(BUFF_TYPE::LASER_CROSS, 3, 5);
    EXPECT_EQ(BrickAt(2, 4)->hp, 8);  // cells (3,4) and (2,5) of the big brick, not (3,5) itself
    EXPECT_EQ(BrickAt(3, 9)->hp, 9);
    EXPECT_EQ(BrickAt(8, 5)->hp, 9);
    EXPECT_EQ(BrickAt(4, 6)->hp, 10);
    board->ApplyBuff(BUFF_TYPE::LASER_CIRCLE, 3, 5);
    EXPECT_EQ(BrickAt(4, 6)->hp, 9);
    EXPECT_EQ(BrickAt(2, 4)->hp, 5);  // three of its cells around (3, 5)
    board->ApplyBuff(BUFF_TYPE::RANDOM_90, 3, 5);
    EXPECT_EQ(BrickAt(4, 6)->hp, 9);
}

TEST_F(BoardEventsTest, ReduceHpHalvesOrBreaks) {
    MakeBoard(Map({B(0, 5, 6), B(1, 5, 7), B(2, 5, 5), B(3, 5, 100), B(4, 5, 9, kUnbreakableShape)}));
    board->ApplyItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(BrickAt(0, 5)->hp, 3);
    EXPECT_EQ(BrickAt(1, 5)->hp, 4);
    EXPECT_EQ(At(2, 5), nullptr);
    EXPECT_EQ(BrickAt(3, 5)->hp, 50);
    EXPECT_EQ(BrickAt(4, 5)->hp, 9);
    EXPECT_EQ(effects.reduced, (std::vector<int>{3, 3, 50}));
    EXPECT_EQ(BrickAt(3, 5)->brickItem->AnimationState(), "BrickReduceHpAnimation");
    EXPECT_EQ(BrickAt(3, 5)->brickItem->Label()->text, "50");
    EXPECT_EQ(Sounds("RemoveHp"), 1);
}

TEST_F(BoardEventsTest, RemoveLastLineSkipsRowsOfUnbreakablesAndIsForced) {
    MakeBoard(Map({B(0, 3, 9, kUnbreakableShape), B(5, 3, 9, kUnbreakableShape), B(2, 5, 9), B(7, 5, 9), B(4, 6, 9)}));
    EXPECT_TRUE(board->RemoveLastLine(false));
    EXPECT_EQ(At(2, 5), nullptr);
    EXPECT_EQ(At(7, 5), nullptr);
    EXPECT_NE(At(0, 3), nullptr);
    EXPECT_NE(At(4, 6), nullptr);
    EXPECT_EQ(forced, (std::vector<bool>{true, true}));
    EXPECT_EQ(effects.shown["Laser"], 1);
    EXPECT_TRUE(board->RemoveLastLine(false));
    EXPECT_FALSE(board->RemoveLastLine(false));
}

TEST_F(BoardEventsTest, ForcedRemovalOfTheLastMissionBrickClearsAtOnce) {
    MakeBoard(Map({B(2, 5, 9), B(3, 8, 9, kUnbreakableShape)}));
    FactLog facts;
    EXPECT_TRUE(board->RemoveLastLine(false));
    EXPECT_EQ(facts.Count(GAME_FACT::BOARD_CLEARED), 1);
}

TEST_F(BoardEventsTest, MissileLandingOnABrickThatAlreadyBrokeDoesNothing) {
    effects.hold = true;
    MakeBoard(Map({B(5, 5, 1, 0, kMissile), B(1, 8, 30), B(4, 4, 1, 0, kBomb)}));
    board->OnCollisionBrick(BrickAt(5, 5));
    ASSERT_EQ(effects.InFlight(), 2u);  // both bricks left on the board are targets
    EXPECT_TRUE(effects.IsAnyEffect());
    board->OnCollisionBrick(BrickAt(4, 4));  // the bomb goes off before the missiles land
    const std::size_t before = breaks.size();
    effects.Land();
    EXPECT_EQ(breaks.size(), before + 1);  // only the brick at (1, 8)
    EXPECT_EQ(At(1, 8), nullptr);
    EXPECT_EQ(effects.shown["MissileExplosion"], 1);
}

TEST_F(BoardEventsTest, LightningStrikesFiveTargetsEveryHitAndNeedsSomeToStrike) {
    std::vector<TableGameBrick> br = {B(5, 8, 10, 0, kLightning)};
    for (int x = 0; x < 7; ++x) br.push_back(B(x, 4, 20));
    br.push_back(B(9, 9, 10, 0, kLightning));  // never a target
    MakeBoard(Map(br));
    board->OnCollisionBrick(BrickAt(5, 8));
    int struck = 0;
    for (int x = 0; x < 7; ++x) struck += BrickAt(x, 4)->hp == 19 ? 1 : 0;
    EXPECT_EQ(struck, 5);
    EXPECT_EQ(BrickAt(9, 9)->hp, 10);
    EXPECT_EQ(effects.lightningTargets, 5u);
    board->OnCollisionBrick(BrickAt(9, 9));  // the same list serves every lightning brick in a shot
    int twice = 0;
    for (int x = 0; x < 7; ++x) twice += BrickAt(x, 4)->hp == 18 ? 1 : 0;
    EXPECT_EQ(twice, 5);

    TestScene().Find("Board")->Destroy();
    Frames(1);
    MakeBoard(Map({B(5, 8, 10, 0, kLightning), B(2, 8, 10, 0, kLightning), B(0, 5, 4, kUnbreakableShape)}));
    board->OnCollisionBrick(BrickAt(5, 8));
    EXPECT_EQ(Sounds("Lightning"), 2);  // from the first board only
    EXPECT_EQ(BrickAt(2, 8)->hp, 10);
}

TEST_F(BoardEventsTest, LightningBricksUnderSplashDoNotStrikeEachOtherForever) {
    // Two neighbouring lightning bricks with the splash: each strike hits the other through the
    // splash; the strike must not recurse from inside itself.
    std::vector<TableGameBrick> br = {B(5, 8, 500, 0, kLightning), B(5, 9, 500, 0, kLightning), B(4, 8, 500)};
    MakeBoard(Map(br));
    Data::Play().enableSplash = true;
    board->OnCollisionBrick(BrickAt(5, 8));
    // A handful of points, not hundreds: every strike runs once per hit that reaches it.
    EXPECT_GE(BrickAt(5, 8)->hp, 495);
    EXPECT_GE(BrickAt(5, 9)->hp, 495);
    EXPECT_LT(BrickAt(5, 8)->hp, 500);
}

TEST_F(BoardEventsTest, LaserShowerPlacesBuffsThatStrikeAndUndoTakesThemAway) {
    MakeBoard(Map({B(5, 5, 1, 0, kLaser), B(0, 8, 9), B(10, 11, 9)}));
    board->ShotBall();
    board->OnCollisionBrick(BrickAt(5, 5));
    const auto lasers = Data::Play().board.m_listAdditiveLaserBuff;
    ASSERT_GE(lasers.size(), 3u);
    ASSERT_LE(lasers.size(), 5u);
    for (GameBuffData* b : lasers) {
        EXPECT_EQ(BuffAt(b->posiX, b->posiY), b);
        EXPECT_GE(b->posiY, 3);
        EXPECT_TRUE(IsLineLaserBuff(b->type));
        EXPECT_NE(b->buffItem, nullptr);
    }
    board->RestoreStage();
    for (GameBuffData* b : lasers) EXPECT_EQ(At(b->posiX, b->posiY), nullptr);
    EXPECT_NE(BrickAt(5, 5), nullptr);
}

TEST_F(BoardEventsTest, UndoBeforeTheLaserTokenLandsLeavesNoGhostBuff) {
    effects.hold = true;
    MakeBoard(Map({B(5, 5, 1, 0, kLaser), B(0, 8, 9)}));
    board->ShotBall();
    board->OnCollisionBrick(BrickAt(5, 5));
    const auto lasers = Data::Play().board.m_listAdditiveLaserBuff;
    ASSERT_FALSE(lasers.empty());
    board->RestoreStage();
    effects.RestoreStage();  // the tokens are destroyed without landing
    for (GameBuffData* b : lasers) EXPECT_EQ(At(b->posiX, b->posiY), nullptr);
}

TEST_F(BoardEventsTest, LaserShowerWithNoEmptyCellAboveRowThreeMakesNothing) {
    std::vector<TableGameBrick> br;
    for (int x = 0; x < 11; ++x) {
        for (int y = 3; y < 13; ++y) br.push_back(B(x, y, 5));
    }
    TableMap map = Map(br);
    MakeBoard(map);
    board->CheckAndCreateLaserBuff(BUFF_TYPE::LASER_X, 0, 0);
    EXPECT_TRUE(Data::Play().board.m_listAdditiveLaserBuff.empty());
    EXPECT_EQ(effects.shown["AddLaser"], 0);
}

TEST_F(BoardEventsTest, RandomBricksLeaveOutClosedLightningAndTheGivenCell) {
    MakeBoard(Map({B(0, 5, 3), B(1, 5, 3, kUnbreakableShape), B(2, 5, 3, 0, kLightning), B(3, 5, 3), B(4, 5, 3)}));
    auto all = board->GetRandomBrick(10, 3, 5);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], BrickAt(0, 5));
    EXPECT_EQ(all[1], BrickAt(4, 5));
    EXPECT_EQ(board->GetRandomBrick(1, -1, -1).size(), 1u);
    EXPECT_EQ(board->GetEmptyTile().size(), 11u * 10u - 5u);
    EXPECT_TRUE(board->IsBlock(1, 5));
    EXPECT_FALSE(board->IsBlock(11, 5));
    EXPECT_TRUE(board->IsAnyBlockX(2, 3));
    EXPECT_FALSE(board->IsAnyBlockX(10, 8));
}
