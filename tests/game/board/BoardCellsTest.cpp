// A board on its own, with no scene and no game around it: a map becomes feeds, occupants and
// the mission list; the cells are bounded; clearing frees everything.

#include "GameplayFixture.h"
#include "game/level/Board.h"

class BoardCellsTest : public GameplayFixture {};

TEST_F(BoardCellsTest, AMapBecomesFeedsAndAMissionListWithoutTouchingTheGame) {
    Board board;
    // A 2x2 brick, an unbreakable one, and a buff that takes a plain brick's slot.
    board.Load(Map({B(1, 2, 5, 0, -1, 2, 2), B(6, 0, 9, static_cast<int>(BRICK_SHAPE::unbreakable)), B(8, 3, 2)},
                   {F(8, 3, BUFF_TYPE::ADD_BALL_1)}, 6));

    const auto& column1 = board.m_arrayLineTiles[1].arrayTiles;
    ASSERT_EQ(column1.size(), 6u);
    GameBrickData* big = column1[2]->AsBrick();
    ASSERT_NE(big, nullptr);
    ASSERT_NE(column1[3], nullptr);
    ASSERT_NE(column1[3]->AsBigBrick(), nullptr);
    EXPECT_EQ(column1[3]->AsBigBrick()->originBrickData, big);
    ASSERT_NE(board.m_arrayLineTiles[2].arrayTiles[3], nullptr);
    EXPECT_EQ(board.m_arrayLineTiles[2].arrayTiles[3]->AsBigBrick()->originBrickData, big);
    EXPECT_NE(board.m_arrayLineTiles[8].arrayTiles[3]->AsBuff(), nullptr);
    // Neither the unbreakable brick nor the displaced one keeps the level open.
    EXPECT_EQ(board.m_listMissionBrick, std::vector<GameBrickData*>{big});
    // 3 bricks, 3 further cells of the large one, 1 buff.
    EXPECT_EQ(board.TileStore().size(), 7u);
    // Nothing is on the board until rows are fed in, and the game's own board is untouched.
    for (int x = 0; x < ConstData::mapX; ++x) EXPECT_EQ(board.Tile(x, 0), nullptr);
    EXPECT_TRUE(Data::Play().board.TileStore().empty());
}

TEST_F(BoardCellsTest, CellsOutsideTheBoardHoldNothingAndIgnoreWrites) {
    Board board;
    board.Load(Map({B(0, 0, 1)}));
    GameTileData* brick = board.m_arrayLineTiles[0].arrayTiles[0];
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {ConstData::mapX, 0}, {0, ConstData::mapY}};
    for (auto [x, y] : outside) {
        board.SetTile(x, y, brick);
        EXPECT_EQ(board.Tile(x, y), nullptr) << x << "," << y;
    }
    board.SetTile(ConstData::mapX - 1, ConstData::mapY - 1, brick);
    EXPECT_EQ(board.Tile(ConstData::mapX - 1, ConstData::mapY - 1), brick);

    board.m_listPrevRemoveTiles.push_back(brick);
    board.Clear();
    EXPECT_EQ(board.Tile(ConstData::mapX - 1, ConstData::mapY - 1), nullptr);
    EXPECT_TRUE(board.TileStore().empty());
    EXPECT_TRUE(board.m_listMissionBrick.empty());
    EXPECT_TRUE(board.m_listPrevRemoveTiles.empty());
    EXPECT_TRUE(board.m_arrayLineTiles[0].arrayTiles.empty());
}
