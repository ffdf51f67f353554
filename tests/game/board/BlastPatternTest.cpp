// The blast table: which cells each bomb and laser strikes, and in which order.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/BlastPattern.h"

namespace {
std::vector<BlastOffset> Take(std::span<const BlastOffset> s, std::size_t n) {
    return {s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(n, s.size()))};
}
}  // namespace

TEST(BlastPatternTest, EachKindStrikesItsCellsInItsOrder) {
    struct Case {
        const char* name;
        std::span<const BlastOffset> offsets;
        std::size_t size;
        std::vector<BlastOffset> first;
    };
    const Case cases[] = {
        {"bomb", BlastOffsets(BRICK_EVENT_TYPE::bomb), 8, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}}},
        {"laser circle", BlastOffsets(BUFF_TYPE::LASER_CIRCLE), 8, {{-1, -1}, {-1, 0}}},
        // A row from any column reaches both edges: the farthest left first.
        {"row bomb", BlastOffsets(BRICK_EVENT_TYPE::bomb_left_right), 20, {{-10, 0}, {-9, 0}}},
        {"column bomb", BlastOffsets(BRICK_EVENT_TYPE::bomb_up_down), 24, {{0, -12}, {0, -11}}},
        {"cross bomb: row, then column", BlastOffsets(BRICK_EVENT_TYPE::bomb_4direction), 44, {{-10, 0}}},
        {"cross laser: column, then row", BlastOffsets(BUFF_TYPE::LASER_CROSS), 44, {{0, -12}}},
        {"diagonal laser", BlastOffsets(BUFF_TYPE::LASER_X), 44, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {2, 2}}},
        {"missile (not a blast)", BlastOffsets(BRICK_EVENT_TYPE::missile), 0, {}},
        {"add-ball buff", BlastOffsets(BUFF_TYPE::ADD_BALL_1), 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offsets.size(), c.size) << c.name;
        EXPECT_EQ(Take(c.offsets, c.first.size()), c.first) << c.name;
        for (BlastOffset o : c.offsets) EXPECT_FALSE(o.dx == 0 && o.dy == 0) << c.name << ": strikes its own cell";
    }
    EXPECT_EQ(BlastOffsets(BRICK_EVENT_TYPE::bomb_4direction)[20], (BlastOffset{0, -12}));
    EXPECT_EQ(BlastOffsets(BUFF_TYPE::LASER_CROSS)[24], (BlastOffset{-10, 0}));
}
