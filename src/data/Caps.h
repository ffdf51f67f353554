#pragma once
// Upper bounds of the counts a player cannot reach in real play. Loading refuses a document or
// table row beyond them, and every rule that raises a count stops at them, so sums of two counts
// always fit an int and a hostile save cannot make a level start build millions of balls.

#include <cstdint>
#include <limits>

namespace Caps {

constexpr int kMaxGem = 999'999'999;      // gem and prevGem each; their sum still fits an int
constexpr int kMaxItemCount = 99'999;     // SaveItem count and prevAddCount; table start counts
constexpr int kMaxExtraBalls = 500;       // SaveUserData.additiveBall (the table pays 40 in all)
constexpr int kMaxSkinBalls = 100;        // TableBall.optionball_count
constexpr int kMaxReward = 1'000'000;     // gems or items a table row pays at once
constexpr int kMaxPrice = 1'000'000;      // gems a table row asks
constexpr int kMaxTally = 1'000'000'000;  // counters that only grow by one (clears, achievements)
constexpr int kRolledOverDaysKept = 8;    // SaveLocalUserData.rolledOverDates

// value + delta held to [lo, hi], computed without overflow.
constexpr int AddCapped(int value, std::int64_t delta, int lo, int hi) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    if (sum < lo) return lo;
    return sum > hi ? hi : static_cast<int>(sum);
}

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

}  // namespace Caps
