// The maps of levels 1-30 as shipped: they introduce every kind, size, rotation, event and buff,
// start clear of the death line, and can be won by a weak player on the real board.

#include <fstream>
#include <set>
#include <sstream>

#include "GameplayFixture.h"

class ShippedLevelsTest : public GameplayFixture {
protected:
    static std::optional<TableMap> Shipped(int level) {
        const std::string name = Table::Map::ResourceName(level);
        std::ifstream in(std::string(BRICKFALL_SOURCE_DIR) + "/resources/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return Table::Map::ParseTableMap(text.str(), name, nullptr);
    }

    // The lowest brick that a ball can hurt now, scanning rows upward.
    static GameBrickData* LowestBreakable() {
        for (int y = 0; y < ConstData::mapY; ++y) {
            for (int x = 0; x < ConstData::mapX; ++x) {
                GameBrickData* b = BrickAt(x, y);
                if (b == nullptr) {
                    GameTileData* t = At(x, y);
                    b = t != nullptr && t->AsBigBrick() != nullptr ? t->AsBigBrick()->originBrickData : nullptr;
                }
                if (b != nullptr && b->enableBreak) return b;
            }
        }
        return nullptr;
    }
};

TEST_F(ShippedLevelsTest, EveryKindSizeRotationEventAndBuffAppearsByLevel30) {
    std::set<int> kinds, events, buffs;
    std::set<std::pair<int, int>> turns, sizes;
    for (int level = 1; level <= 30; ++level) {
        auto map = Shipped(level);
        ASSERT_TRUE(map.has_value()) << level;
        for (const auto& b : map->br) {
            kinds.insert(b.t);
            events.insert(b.e);
            sizes.insert({b.w, b.h});
            if (b.t == 1 || b.t == 2) turns.insert({b.t, b.r});
            EXPECT_GE(b.y, 2) << "level " << level << ": bricks start clear of the lowest rows";
            if (level == 1) EXPECT_EQ(b.t, 0) << "the first level only has plain squares";
        }
        for (const auto& b : map->bu) buffs.insert(b.buff);
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(events.size(), 11u);  // NONE and the ten events
    EXPECT_EQ(buffs.size(), 14u);
    EXPECT_EQ(turns.size(), 8u);
    EXPECT_TRUE(sizes.count({3, 3}));
}

TEST_F(ShippedLevelsTest, AWeakPlayerClearsEveryLevelWithTheStartingBalls) {
    // Each shot lands only 60 hits, always on the lowest brick a ball can hurt: far less than
    // 50 bouncing balls do. Events, fixed bricks and the advance are the real board's.
    for (int level = 1; level <= 30; ++level) {
        auto map = Shipped(level);
        ASSERT_TRUE(map.has_value());
        MakeBoard(*map);
        int shots = 0;
        while (!board->IsClear() && !board->IsDie() && shots < 60) {
            ++shots;
            Data::Ingame::m_state = GAME_STATE::SHOT;
            board->ShotBall();
            for (int hit = 0; hit < 60; ++hit) {
                if (GameBrickData* b = LowestBreakable()) board->OnCollisionBrick(b);
            }
            if (board->IsClear()) break;
            Data::Ingame::m_state = GAME_STATE::NEXT_ROUND;
            board->SetNextRound();
            ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 100, 0.25f));
        }
        EXPECT_TRUE(board->IsClear()) << "level " << level << " lost after " << shots << " shots";
        TestScene().Find("Board")->Destroy();
        Frames(1);
    }
}
