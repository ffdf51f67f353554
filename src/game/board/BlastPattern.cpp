#include "game/board/BlastPattern.h"

#include <array>
#include <cstddef>

namespace {

// A row or column sweep covers the whole board from any cell: every offset up to one short of
// the board's size, left to right (bottom to top), without the cell itself.
template <int Size, bool Horizontal>
constexpr std::array<BlastOffset, 2 * (Size - 1)> Line() {
    std::array<BlastOffset, 2 * (Size - 1)> out{};
    std::size_t i = 0;
    for (int d = -(Size - 1); d <= Size - 1; ++d) {
        if (d == 0) continue;
        out[i++] = Horizontal ? BlastOffset{d, 0} : BlastOffset{0, d};
    }
    return out;
}

constexpr std::array<BlastOffset, 8> Ring() {
    std::array<BlastOffset, 8> out{};
    std::size_t i = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) out[i++] = {dx, dy};
        }
    }
    return out;
}

constexpr int kDiagonalReach = 11;
constexpr std::array<BlastOffset, 4 * kDiagonalReach> Diagonals() {
    std::array<BlastOffset, 4 * kDiagonalReach> out{};
    std::size_t i = 0;
    for (int d = 1; d <= kDiagonalReach; ++d) {
        for (BlastOffset o : {BlastOffset{d, d}, BlastOffset{d, -d}, BlastOffset{-d, d}, BlastOffset{-d, -d}}) {
            out[i++] = o;
        }
    }
    return out;
}

template <std::size_t A, std::size_t B>
constexpr std::array<BlastOffset, A + B> Then(const std::array<BlastOffset, A>& a,
                                              const std::array<BlastOffset, B>& b) {
    std::array<BlastOffset, A + B> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

constexpr auto kRing = Ring();
constexpr auto kRow = Line<ConstData::mapX, true>();
constexpr auto kColumn = Line<ConstData::mapY, false>();
constexpr auto kRowThenColumn = Then(kRow, kColumn);
constexpr auto kColumnThenRow = Then(kColumn, kRow);
constexpr auto kDiagonals = Diagonals();

struct EventBlast {
    BRICK_EVENT_TYPE event;
    std::span<const BlastOffset> offsets;
};
struct BuffBlast {
    BUFF_TYPE buff;
    std::span<const BlastOffset> offsets;
};

constexpr EventBlast kEventBlasts[] = {
    {BRICK_EVENT_TYPE::bomb, kRing},
    {BRICK_EVENT_TYPE::bomb_left_right, kRow},
    {BRICK_EVENT_TYPE::bomb_up_down, kColumn},
    {BRICK_EVENT_TYPE::bomb_4direction, kRowThenColumn},
};
constexpr BuffBlast kBuffBlasts[] = {
    {BUFF_TYPE::LASER_UPDOWN, kColumn}, {BUFF_TYPE::LASER_LEFTRIGHT, kRow}, {BUFF_TYPE::LASER_CROSS, kColumnThenRow},
    {BUFF_TYPE::LASER_X, kDiagonals},   {BUFF_TYPE::LASER_CIRCLE, kRing},
};

}  // namespace

std::span<const BlastOffset> BlastOffsets(BRICK_EVENT_TYPE event) {
    for (const EventBlast& b : kEventBlasts) {
        if (b.event == event) return b.offsets;
    }
    return {};
}

std::span<const BlastOffset> BlastOffsets(BUFF_TYPE buff) {
    for (const BuffBlast& b : kBuffBlasts) {
        if (b.buff == buff) return b.offsets;
    }
    return {};
}
