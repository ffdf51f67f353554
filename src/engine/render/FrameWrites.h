#pragma once
// Copies and fills written straight into the frame a software renderer draws into, for its two
// slowest paths: its per-pixel alpha blitter tests and branches at every pixel (and costs a queued
// command per copy), and its fills stream past the cache the pixels the next copies read back.
// The results are SDL's to the bit: the blend is its ARGB8888 blitter's arithmetic.

#include <cstdint>

#include "engine/platform/SdlLibraries.h"

namespace engine {

// ARGB8888 pixels, straight alpha, rows `pitchBytes` apart.
struct PixelRows {
    void* pixels = nullptr;
    int pitchBytes = 0;
    int w = 0;
    int h = 0;
};

// `src` blended over `dst` with its top left corner at `at`, only inside `clip` (which lies in dst).
void BlendOver(const PixelRows& src, const PixelRows& dst, SDL_Point at, const SDL_Rect& clip);
// Every pixel of `dst` set to `pixel`.
void FillAll(const PixelRows& dst, std::uint32_t pixel);

}  // namespace engine
