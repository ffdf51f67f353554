// The blend written straight into a frame against SDL's own blit of the same pixels: every
// alpha from clear to opaque over every kind of frame pixel, placed across the frame's edges and
// inside a clip.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "engine/render/FrameWrites.h"

namespace {

struct Surfaces {
    SDL_Surface* sprite;
    SDL_Surface* bySdl;
    SDL_Surface* ours;
    ~Surfaces() {
        SDL_FreeSurface(sprite);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(ours);
    }
};

void FillRandom(SDL_Surface* s, std::mt19937& rng) {
    std::uniform_int_distribution<std::uint32_t> any;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            std::uint32_t p = any(rng);
            // Clear and opaque pixels are the blitter's own cases: a third each.
            if (p % 3 == 0) p &= 0x00FFFFFFu;
            if (p % 3 == 1) p |= 0xFF000000u;
            row[x] = p;
        }
    }
}

engine::PixelRows RowsOf(SDL_Surface* s) { return {s->pixels, s->pitch, s->w, s->h}; }

}  // namespace

TEST(FrameWrites, BlendOverIsSdlsBlitToTheBit) {
    struct Case {
        const char* what;
        SDL_Point at;
        SDL_Rect clip;  // {0, 0, 0, 0}: the whole frame
    };
    const Case cases[] = {
        {"inside", {7, 5}, {0, 0, 0, 0}},
        {"off the left and top", {-9, -4}, {0, 0, 0, 0}},
        {"off the right and bottom", {50, 40}, {0, 0, 0, 0}},
        {"inside a clip", {3, 2}, {10, 6, 13, 9}},
        {"wholly outside", {80, 10}, {0, 0, 0, 0}},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 23 wide: the four-pixel steps leave a tail.
        Surfaces s{SDL_CreateRGBSurfaceWithFormat(0, 23, 17, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888)};
        FillRandom(s.sprite, rng);
        FillRandom(s.bySdl, rng);
        std::memcpy(s.ours->pixels, s.bySdl->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h);
        SDL_SetSurfaceBlendMode(s.sprite, SDL_BLENDMODE_BLEND);
        const SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, 64, 48};
        SDL_SetClipRect(s.bySdl, &clip);
        SDL_Rect place{c.at.x, c.at.y, 23, 17};
        ASSERT_EQ(SDL_BlitSurface(s.sprite, nullptr, s.bySdl, &place), 0) << SDL_GetError();

        engine::BlendOver(RowsOf(s.sprite), RowsOf(s.ours), c.at, clip);
        int differing = 0;
        for (int y = 0; y < 48; ++y) {
            const auto* a = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(s.bySdl->pixels) +
                                                                   y * s.bySdl->pitch);
            const auto* b =
                reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(s.ours->pixels) + y * s.ours->pitch);
            for (int x = 0; x < 64; ++x) differing += a[x] != b[x] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(FrameWrites, FillAllIsSdlsFill) {
    Surfaces s{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888),
               SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_ARGB8888),
               SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_ARGB8888)};
    const std::uint32_t pixel = SDL_MapRGBA(s.ours->format, 51, 153, 77, 255);
    SDL_FillRect(s.bySdl, nullptr, pixel);
    engine::FillAll(RowsOf(s.ours), pixel);
    EXPECT_EQ(std::memcmp(s.bySdl->pixels, s.ours->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h), 0);
}
