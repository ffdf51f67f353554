#pragma once
// A renderer drawing into a memory surface (no window), with pixel reads for checks.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

class SoftwareTarget {
public:
    // `writesFrame`: the renderer knows the surface and writes copies and the clear into it.
    SoftwareTarget(int w, int h, bool writesFrame = false) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        engine::Screen::SetSize(w, h);
        engine::Camera::Main().SetViewport(w, h);
        renderer = std::make_unique<engine::Renderer>(sdl, writesFrame ? surface : nullptr);
    }
    ~SoftwareTarget() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    void Draw() { renderer->RenderFrame(); }

    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    // Pixels whose colour differs from `other`'s, a target of the same size.
    int DifferingPixels(const SoftwareTarget& other) const {
        int n = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* a =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.surface->pixels) +
                                                            y * other.surface->pitch);
            for (int x = 0; x < surface->w; ++x) n += a[x] != b[x] ? 1 : 0;
        }
        return n;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};

// Channels within a tolerance (blending rounds).
inline ::testing::AssertionResult Near(SDL_Color got, int r, int g, int b, int tol = 6) {
    if (std::abs(got.r - r) <= tol && std::abs(got.g - g) <= tol && std::abs(got.b - b) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << r << "," << g << "," << b << ")";
}
