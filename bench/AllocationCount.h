#pragma once
// Counts heap allocations made by this program's C++ code (operator new) and by SDL and its
// libraries (SDL_malloc and friends), so a bench can report allocations per frame.

#include <cstdint>

namespace bench {

// Routes SDL's allocator through the counter; call before SDL allocates what a bench measures.
void CountSdlAllocations();
// Allocations so far, C++ and SDL together.
std::int64_t AllocationCount();

}  // namespace bench
