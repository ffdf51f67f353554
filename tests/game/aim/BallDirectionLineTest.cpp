// The aim guide: the traced corner points for the normal, golden and guide aims, and the dots.
#include <gtest/gtest.h>

#include <cmath>

#include "BallStage.h"
#include "game/balls/BallDirectionLine.h"
#include "game/balls/GuideLineDontMove.h"

using engine::Vec2;
using namespace GameLayout;

namespace {
constexpr float kR = 0.11f;
constexpr float kTol = 2e-3f;
}  // namespace

class BallDirectionLineTest : public BallStage {
protected:
    void SetUp() override {
        BallStage::SetUp();
        line = balls->m_ballLine;
        balls->SetActiveDirectionLine(true);
        start = line->GetNode()->Position().XY();
    }
    void Aim(Vec2 direction, bool guide = false) {
        line->SetDirectionPosition(direction.Normalized(), guide);
        line->Trace();
    }
    void Golden(bool on) {
        Data::Play().enableGoldenAim = on;
        line->ChangeDistance();
    }
    void AddBrick(Vec2 centre) {
        engine::physics::ColliderDef def;
        def.type = engine::physics::ShapeType::Polygon;
        def.position = centre;
        def.points = {{-0.315f, -0.315f}, {0.315f, -0.315f}, {0.315f, 0.315f}, {-0.315f, 0.315f}};
        def.layer = "block";
        World().CreateCollider(def);
    }
    Vec2 P(int i) const { return line->Points()[static_cast<std::size_t>(i)].pos.XY(); }
    bool Enabled(int i) const { return line->Points()[static_cast<std::size_t>(i)].isEnable; }

    BallDirectionLine* line = nullptr;
    Vec2 start;
};

TEST_F(BallDirectionLineTest, NormalAimShowsTheFirstWallAndAShortPieceBeyond) {
    AddBrick({1.3f, -2.5f});  // bricks do not stop the normal aim
    const Vec2 d = Vec2{1, 0.5f}.Normalized();
    Aim(d);
    ASSERT_EQ(line->PointCount(), 3);
    const Vec2 hit{kRightWall - kR, start.y + (kRightWall - kR) * 0.5f};
    EXPECT_NEAR(P(1).x, hit.x, kTol);
    EXPECT_NEAR(P(1).y, hit.y, kTol);
    const Vec2 start0 = start + (hit - start).Normalized() * 0.3f;
    EXPECT_NEAR(P(0).x, start0.x, kTol);
    EXPECT_NEAR(P(0).y, start0.y, kTol);
    // Nothing within one unit after the bounce: the path ends two units out.
    const Vec2 end = hit + Vec2{-d.x, d.y} * 2.0f;
    EXPECT_NEAR(P(2).x, end.x, kTol);
    EXPECT_NEAR(P(2).y, end.y, kTol);
    EXPECT_FALSE(Enabled(3));
    EXPECT_FLOAT_EQ(line->Points()[0].pos.z, 500.0f);
}

TEST_F(BallDirectionLineTest, AWallWithinOneUnitAfterTheBounceEndsTheFinalPieceAtTheBall) {
    const float topY = kTopWall - kR;
    Aim({3.3f, topY - start.y});
    ASSERT_EQ(line->PointCount(), 3);
    EXPECT_NEAR(P(1).y, topY, kTol);
    EXPECT_NEAR(P(2).x, kRightWall - kR, kTol) << "the corner's side wall is within reach";
}

TEST_F(BallDirectionLineTest, GoldenAimBouncesOffBricksAndStopsAtTheBottomLine) {
    AddBrick({0, 0});
    Aim({0, 1});
    EXPECT_NEAR(P(1).y, kTopWall - kR, kTol) << "normal aim runs through the brick";
    Golden(true);
    Aim({0.0001f, 1});
    ASSERT_EQ(line->PointCount(), 3);
    EXPECT_NEAR(P(1).y, -0.315f - kR, kTol);
    EXPECT_NEAR(P(2).y, kEndLine + kR, kTol) << "the bottom line ends the path without a bounce";
}

TEST_F(BallDirectionLineTest, GoldenAimShowsThreeBouncesAndTheFinalPiece) {
    Golden(true);
    EXPECT_EQ(line->CurveCount(), 3);
    line->m_distance = 40;  // reach enough for three crossings
    Aim({1, 0.3f});
    ASSERT_EQ(line->PointCount(), 5);
    EXPECT_NEAR(P(1).x, kRightWall - kR, kTol);
    EXPECT_NEAR(P(2).x, kLeftWall + kR, kTol);
    EXPECT_NEAR(P(3).x, kRightWall - kR, kTol);
    EXPECT_NEAR((P(4) - P(3)).Length(), 2.0f, kTol) << "final piece of one unit missed: two units out";
    Golden(false);
    EXPECT_EQ(line->CurveCount(), 1);
}

TEST_F(BallDirectionLineTest, GuideModeIsOneStraightPieceOfEightUnits) {
    Aim({0, 1}, true);
    ASSERT_EQ(line->PointCount(), 2);
    EXPECT_NEAR(P(1).y, start.y + 8.0f, kTol);
    EXPECT_NEAR(P(0).y, start.y + 0.3f, kTol);
}

TEST_F(BallDirectionLineTest, TracedOnlyAfterAChange) {
    line->SetDirectionPosition(Vec2{1, 1}.Normalized(), false);
    EXPECT_TRUE(line->IsChanged());
    Frames(1);
    EXPECT_FALSE(line->IsChanged());
    line->SetDirectionPosition(Vec2{1, 1}.Normalized(), false);
    EXPECT_FALSE(line->IsChanged()) << "the same direction traces nothing";
    line->SetRadius(13);
    EXPECT_TRUE(line->IsChanged());
    EXPECT_FLOAT_EQ(line->Radius(), 0.13f);
}

TEST_F(BallDirectionLineTest, DotsFollowThePiecesAndArePooled) {
    Aim({1, 0.5f});
    GuideLineDontMove* guide = line->m_guideLineDontMove;
    const float a = (P(1) - P(0)).Length();
    const float b = (P(2) - P(1)).Length();
    auto dots = [](float len) { return static_cast<std::size_t>(std::ceil(len / 0.5f)) - 1; };
    EXPECT_EQ(guide->UsedDots(), dots(a) + dots(b));
    EXPECT_EQ(guide->UsedMarkers(), 1u);
    EXPECT_TRUE(guide->Arrow()->ActiveSelf());
    EXPECT_NEAR(guide->Arrow()->Position().x, P(0).x + (P(1) - P(0)).Normalized().x * 0.05f, 1e-4f);
    EXPECT_NEAR(guide->Dots().front()->Position().z, 700.0f, 1e-4f);
    EXPECT_NEAR(guide->Markers().front()->Position().z, 699.0f, 1e-4f);
    EXPECT_EQ(guide->Markers().front()->LocalScale().x, 2.0f);
    Aim({0.2f, 1});
    const std::size_t made = guide->MadeDots();
    Aim({1, 0.5f});
    Aim({0.2f, 1});
    EXPECT_EQ(guide->MadeDots(), made) << "paths seen before make no new dots";
}

TEST_F(BallDirectionLineTest, NoDotSitsOnACellABrickHolds) {
    // A column of bricks straight up the aim, one of them large: the path runs on through them
    // (the normal aim is not stopped by bricks) but shows no dot over any.
    auto& board = Data::Play().board;
    board.Clear();
    const engine::Vec2 cellOfStart = (start - kBoardOrigin) / 0.65f;
    const int column = static_cast<int>(std::lround(cellOfStart.x));
    for (int y : {3, 4, 8}) board.SetTile(column, y, board.NewTile<GameBrickData>());
    board.SetTile(column, 9, board.NewTile<GameBigBrickData>());
    Aim({0.0001f, 1});
    GuideLineDontMove* guide = line->m_guideLineDontMove;
    ASSERT_GT(guide->UsedDots(), 8u) << "dots still show between the bricks";
    for (const engine::Node* dot : guide->Dots()) {
        const engine::Vec2 cell = (dot->Position().XY() - kBoardOrigin) / 0.65f;
        const GameTileData* tile =
            board.Tile(static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y)));
        EXPECT_EQ(tile, nullptr) << "a dot at " << dot->Position().x << "," << dot->Position().y << " is on a brick";
    }
    const std::size_t shown = guide->UsedDots();
    board.Clear();
    Aim({-0.0001f, 1});
    EXPECT_GE(guide->UsedDots(), shown + 4) << "four cells' dots were left out";
}
