#pragma once

#include <cmath>

namespace engine {

// Halves go to the even neighbour (nearbyint under the default rounding mode): 2.5 -> 2, 3.5 -> 4.
inline int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace engine
