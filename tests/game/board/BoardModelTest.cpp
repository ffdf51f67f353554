// The level map turned into feeds and bricks: thresholds, star scores, footprints, the mission list.

#include <array>

#include "GameplayFixture.h"

class BoardModelTest : public GameplayFixture {};

TEST_F(BoardModelTest, HitPointThresholdsRoundHalvesToEven) {
    struct Case {
        int hp;
        std::array<int, 10> expected;
    };
    const Case cases[] = {
        {7, {6, 6, 5, 4, 4, 3, 2, 1, 1, 0}},
        {5, {4, 4, 4, 3, 2, 2, 2, 1, 0, 0}},
        {100, {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {1, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TableMap map;
        map.h = 13;
        map.br = {B(0, 5, c.hp)};
        Controller::Ingame::SetBlockData(Data::Play(), map);
        ASSERT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);
        EXPECT_EQ(Data::Play().board.m_listMissionBrick[0]->hpRateValue, c.expected) << "hp " << c.hp;
    }
}

TEST_F(BoardModelTest, StarThresholdsFromBreakableBricksOnly) {
    struct Case {
        int breakable, unbreakable, second, max;
    };
    // T = 5 n (n + 1): n = 1 -> 10 (0.5 rounds to 0), n = 3 -> 60, n = 4 -> 100, n = 5 -> 150 (7.5 -> 8)
    const Case cases[] = {{0, 3, 0, 0}, {1, 0, 0, 1}, {3, 2, 3, 6}, {4, 0, 5, 10}, {5, 1, 8, 15}};
    for (const Case& c : cases) {
        TableMap map;
        map.h = 13;
        for (int i = 0; i < c.breakable; ++i) map.br.push_back(B(i, 5, 3));
        for (int i = 0; i < c.unbreakable; ++i)
            map.br.push_back(B(i, 7, 1, static_cast<int>(BRICK_SHAPE::unbreakable)));
        Controller::Ingame::SetBlockData(Data::Play(), map);
        Controller::Ingame::SetScoreStarPoint(Data::Play());
        EXPECT_EQ(Data::Play().secondStarScore, c.second) << c.breakable << " bricks";
        EXPECT_EQ(Data::Play().maxStarScore, c.max) << c.breakable << " bricks";
        EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), static_cast<std::size_t>(c.breakable));
    }
}

TEST_F(BoardModelTest, LargeBrickCoversCellsToItsRightAndAbove) {
    TableMap map;
    map.h = 13;
    map.br = {B(3, 5, 10, 0, -1, 2, 2)};
    Controller::Ingame::SetBlockData(Data::Play(), map);
    auto slot = [](int x, int y) { return Data::Play().board.m_arrayLineTiles[x].arrayTiles[y]; };
    GameBrickData* brick = slot(3, 5)->AsBrick();
    ASSERT_NE(brick, nullptr);
    for (auto [x, y] : {std::pair{3, 6}, {4, 5}, {4, 6}}) {
        ASSERT_NE(slot(x, y), nullptr);
        ASSERT_NE(slot(x, y)->AsBigBrick(), nullptr);
        EXPECT_EQ(slot(x, y)->AsBigBrick()->originBrickData, brick);
    }
    EXPECT_EQ(slot(5, 5), nullptr);
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);
}

TEST_F(BoardModelTest, BuffReadLaterTakesTheSlotAndTheHiddenBrickLeavesTheMission) {
    TableMap map;
    map.h = 13;
    map.br = {B(2, 4, 3), B(5, 5, 3)};
    map.bu = {F(2, 4, BUFF_TYPE::ADD_BALL_1)};
    Controller::Ingame::SetBlockData(Data::Play(), map);
    ASSERT_NE(Data::Play().board.m_arrayLineTiles[2].arrayTiles[4]->AsBuff(), nullptr);
    // The displaced brick never reaches the board, so it cannot keep the level from being cleared.
    ASSERT_EQ(Data::Play().board.m_listMissionBrick.size(), 1u);
    EXPECT_EQ(Data::Play().board.m_listMissionBrick[0]->x, 5);
}

TEST_F(BoardModelTest, BrickFieldsFollowKindAndEvent) {
    TableMap map;
    map.h = 13;
    map.br = {B(0, 5, 4, static_cast<int>(BRICK_SHAPE::unbreakable)),
              B(1, 5, 4, 0, static_cast<int>(BRICK_EVENT_TYPE::fix)),
              B(2, 5, 4, static_cast<int>(BRICK_SHAPE::open_and_close))};
    Controller::Ingame::SetBlockData(Data::Play(), map);
    auto slot = [](int x) { return Data::Play().board.m_arrayLineTiles[x].arrayTiles[5]->AsBrick(); };
    EXPECT_FALSE(slot(0)->enableBreak);
    EXPECT_FALSE(slot(0)->enableMoveDown);  // the catalogue's unbreakable bricks stay put
    EXPECT_TRUE(slot(1)->enableBreak);
    EXPECT_FALSE(slot(1)->enableMoveDown);
    EXPECT_TRUE(slot(2)->enableBreak);
    EXPECT_TRUE(slot(2)->enableMoveDown);
    EXPECT_EQ(slot(1)->prevHp, 4);
    EXPECT_EQ(Data::Play().board.m_listMissionBrick.size(), 2u);
}

TEST_F(BoardModelTest, EmptyMapIsClearAtOnce) {
    TableMap map;
    map.h = 20;
    GameBrickManager& b = MakeBoard(map);
    EXPECT_TRUE(b.IsClear());
    EXPECT_FALSE(b.IsDie());
}

TEST_F(BoardModelTest, FillHandsOutMapRowsAndFeedsAdvance) {
    TableMap map;
    map.h = 20;
    map.br = {B(0, 0, 1), B(0, 12, 2), B(0, 13, 3)};
    GameBrickManager& b = MakeBoard(map);
    EXPECT_EQ(BrickAt(0, 12)->hp, 2);
    EXPECT_EQ(Data::Play().board.m_arrayLineTiles[0].current, 13);
    EXPECT_TRUE(b.IsDie());
    EXPECT_EQ(BrickAt(0, 12)->posiY, 12);
}
