#pragma once
// The one random generator behind all game randomness: seedable, and identical on every platform
// (the standard library's distributions are not), so a seed replays a game exactly.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();

    // Uniform in [0, 1).
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    bool Chance(float probability) { return Value() < probability; }

    // The process-wide generator the game draws from.
    static Random& Game();

private:
    std::uint64_t m_state[4] = {};
};

}  // namespace engine
