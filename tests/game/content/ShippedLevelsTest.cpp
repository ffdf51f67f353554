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
            Data::Play().m_state = GAME_STATE::SHOT;
            board->ShotBall();
            for (int hit = 0; hit < 60; ++hit) {
                if (GameBrickData* b = LowestBreakable()) board->OnCollisionBrick(b);
            }
            if (board->IsClear()) break;
            Data::Play().m_state = GAME_STATE::NEXT_ROUND;
            board->SetNextRound();
            ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 100, 0.25f));
        }
        EXPECT_TRUE(board->IsClear()) << "level " << level << " lost after " << shots << " shots";
        TestScene().Find("Board")->Destroy();
        Frames(1);
    }
}

TEST_F(ShippedLevelsTest, ShippedLevelsPlayToTheResultThroughTheStateMachine) {
    // A few levels through the whole game: fly-in, shots of 60 hits on the lowest brick, the
    // advance, the check, and at the end the clear with its result popup.
    for (int level : {1, 9, 17, 26, 30}) {
        namespace fs = std::filesystem;
        const std::string name = Table::Map::ResourceName(level) + ".json";
        fs::copy_file(fs::path(BRICKFALL_SOURCE_DIR) / "resources" / name, m_dir / name,
                      fs::copy_options::overwrite_existing);
        Data::Play().level = level;
        popups.clear();
        StartGame();
        auto reached = [](GAME_STATE s) {
            return engine::HeadlessRunner::RunUntil([s] { return Data::Play().m_state == s; }, 200, 0.1f);
        };
        ASSERT_TRUE(reached(GAME_STATE::FIRST)) << level;
        int shots = 0;
        while (Data::Play().m_state != GAME_STATE::CLEAR && Data::Play().m_state != GAME_STATE::DIE && shots < 60) {
            ++shots;
            game->OnPointUp({0, 3, 0});
            for (int hit = 0; hit < 60 && Data::Play().m_state == GAME_STATE::SHOT; ++hit) {
                if (GameBrickData* b = LowestBreakable()) b->brickItem->Hit();
            }
            if (Data::Play().m_state == GAME_STATE::SHOT) balls.ArriveAll();
            engine::HeadlessRunner::RunUntil(
                [] {
                    const GAME_STATE s = Data::Play().m_state;
                    return s == GAME_STATE::READY || s == GAME_STATE::CLEAR || s == GAME_STATE::DIE;
                },
                200, 0.1f);
        }
        EXPECT_EQ(Data::Play().m_state, GAME_STATE::CLEAR) << "level " << level << " after " << shots << " shots";
        Frames(20, 0.1f);
        EXPECT_EQ(Popups("Result"), 1) << level;
        EXPECT_GT(Data::Play().score, 0);
        TestScene().Find("Game")->Destroy();
        Frames(1);
    }
}
