// A person's aim on small boards: what the guide lets each person see, and that every aim draws
// the same count of values from the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "BallStage.h"
#include "engine/core/Random.h"
#include "game/board/GameBrickItem.h"
#include "game/bot/PersonAim.h"

using engine::Vec2;

namespace {

// A person's skill with a steady hand, so the released aim is the chosen one.
AutoPlayerSkill Steady(AutoPlayerSkill s) {
    s.aimNoiseDeg = 0.0f;
    return s;
}

}  // namespace

class PersonAimTest : public BallStage {
protected:
    // A one-cell brick at board cell (x, y) with `hp` points.
    engine::Node* AddBrick(int x, int y, int hp, BRICK_SHAPE type = BRICK_SHAPE::square) {
        GameBrickData& data = m_bricks.emplace_back();
        data.posiX = x;
        data.posiY = y;
        data.hp = hp;
        data.type = type;
        engine::Node* node = root->CreateChild("Brick");
        node->AddBehaviour<GameBrickItem>()->SetData(&data, {});
        engine::physics::ColliderDef def;
        def.position = Cell(x, y);
        def.points = {{-0.315f, -0.315f}, {0.315f, -0.315f}, {0.315f, 0.315f}, {-0.315f, 0.315f}};
        def.layer = "block";
        def.node = node;
        World().CreateCollider(def);
        return node;
    }
    static Vec2 Cell(int x, int y) { return GameLayout::kBoardOrigin + Vec2{0.65f * x, 0.65f * y}; }
    Vec2 Start() const { return balls->StartPosition().XY(); }

    // The first brick the ball meets along `d`, following at most one wall bounce.
    const engine::Node* FirstBrick(Vec2 d) {
        const auto mask = World().LayerBit("block") | World().LayerBit("wall") | World().LayerBit("end");
        Vec2 p = Start();
        for (int leg = 0; leg < 2; ++leg) {
            const auto hit = World().CircleCast(p, BallLook::Radius(), d, 40.0f, mask);
            if (!hit) return nullptr;
            if (World().Collider(hit->collider)->layer != "wall") return hit->node;
            p = hit->centroid;
            d = (d - hit->normal * (2.0f * engine::Dot(d, hit->normal))).Normalized();
        }
        return nullptr;
    }
    Vec2 Aim(const AutoPlayerSkill& skill, const BoardSight& sight = {}) {
        engine::Random rng(11);
        return PersonAim::ChooseDirection(World(), skill, Start(), sight, rng);
    }

    std::deque<GameBrickData> m_bricks;
};

TEST_F(PersonAimTest, EachPersonShootsAtTheLowestBrickInSight) {
    const engine::Node* low = AddBrick(9, 3, 5);
    AddBrick(4, 9, 5);
    AddBrick(6, 10, 5);
    for (const auto& skill : {AutoPlayerSkill::New(), AutoPlayerSkill::Median(), AutoPlayerSkill::Strong()}) {
        AutoPlayerSkill s = Steady(skill);
        s.pickAmong = 1;
        EXPECT_EQ(FirstBrick(Aim(s)), low) << "rows watched " << s.rowsWatched;
    }
}

TEST_F(PersonAimTest, OnlyAReaderOfTheBounceFindsABrickBehindAWall) {
    // Unbreakable bricks shut off every straight line to the one brick left; a line through the
    // gap at the left end reaches it off the left wall.
    for (int x = 2; x <= 10; ++x) AddBrick(x, 4, 1, BRICK_SHAPE::unbreakable);
    const engine::Node* hidden = AddBrick(6, 10, 3);
    const BoardSight sight;
    bool bankSeen = false;
    for (const auto& t : PersonAim::Survey(World(), Steady(AutoPlayerSkill::Median()), Start(), sight)) {
        EXPECT_EQ(t.brick, hidden) << "an unbreakable brick is never a target";
        bankSeen = bankSeen || t.bank;
    }
    EXPECT_TRUE(bankSeen);
    EXPECT_EQ(FirstBrick(Aim(Steady(AutoPlayerSkill::Median()))), hidden);
    EXPECT_TRUE(PersonAim::Survey(World(), Steady(AutoPlayerSkill::New()), Start(), sight).empty())
        << "the new player reads no bounce, so sees nothing to aim at";
}

TEST_F(PersonAimTest, AnExtraBallOnTheWayTipsTheChoice) {
    // Two bricks alike, mirrored: with the pickup beside the right one's line the median takes it.
    AddBrick(2, 5, 4);
    const engine::Node* right = AddBrick(8, 5, 4);
    BoardSight sight;
    sight.pickups.push_back(Start() + (Cell(8, 5) - Start()) * 0.5f);
    EXPECT_EQ(FirstBrick(Aim(Steady(AutoPlayerSkill::Median()), sight)), right);
    sight.pickups = {Start() + (Cell(2, 5) - Start()) * 0.5f};
    EXPECT_NE(FirstBrick(Aim(Steady(AutoPlayerSkill::Median()), sight)), right);
}

TEST_F(PersonAimTest, TheStrongValueABrickTheStreamBreaks) {
    // Same row, one soft enough for half the stream: only the strong player weighs it higher.
    const engine::Node* soft = AddBrick(3, 4, 10);
    const engine::Node* hard = AddBrick(7, 4, 90);
    BoardSight sight;
    sight.balls = 50;
    auto valueOf = [&](const AutoPlayerSkill& skill, const engine::Node* brick) {
        float best = 0;
        for (const auto& t : PersonAim::Survey(World(), Steady(skill), Start(), sight)) {
            if (t.brick == brick && !t.bank) best = std::max(best, t.value);
        }
        return best;
    };
    EXPECT_GT(valueOf(AutoPlayerSkill::Strong(), soft), valueOf(AutoPlayerSkill::Strong(), hard));
    EXPECT_EQ(valueOf(AutoPlayerSkill::Median(), soft), valueOf(AutoPlayerSkill::Median(), hard));
}

TEST_F(PersonAimTest, EveryAimDrawsTheSameValuesWhateverTheBoard) {
    // A replay skips kDraws values per aim; an empty board and a crowded one must agree.
    for (int bricks : {0, 12}) {
        for (int i = 0; i < bricks; ++i) AddBrick(i % 11, 3 + i / 11 * 2, 2 + i);
        for (const auto& skill : {AutoPlayerSkill::New(), AutoPlayerSkill::Median(), AutoPlayerSkill::Strong()}) {
            engine::Random used(5), expected(5);
            const Vec2 d = PersonAim::ChooseDirection(World(), skill, Start(), {}, used);
            for (int k = 0; k < PersonAim::kDraws; ++k) expected.Value();
            EXPECT_EQ(used.NextU64(), expected.NextU64()) << bricks << " bricks";
            EXPECT_NEAR(d.Length(), 1.0f, 1e-5f);
            EXPECT_GT(d.y, 0.0f) << "every aim goes up the board";
        }
    }
}
