#include "engine/app/OffscreenFrame.h"

#include "engine/app/Engine.h"
#include "engine/app/PngFile.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// What a phone with insets hides: the notch's band black, the gesture bar a light pill over a
// dimmed band, so a picture shows what would sit under them.
void DrawInsets(SDL_Surface* surface) {
    const Rect safe = Screen::SafeArea();
    const int w = surface->w;
    const int h = surface->h;
    const int top = h - static_cast<int>(safe.YMax());
    const int bottom = static_cast<int>(safe.y);
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    if (top > 0) {
        const SDL_Rect band{0, 0, w, top};
        SDL_FillRect(surface, &band, black);
    }
    if (bottom > 0) {
        const SDL_Rect band{0, h - bottom, w, bottom};
        SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, 16, 16, 20));
        const SDL_Rect pill{w / 3, h - bottom / 2 - 3, w / 3, 6};
        SDL_FillRect(surface, &pill, SDL_MapRGB(surface->format, 220, 220, 225));
    }
    if (safe.x > 0.0f) {
        const SDL_Rect band{0, 0, static_cast<int>(safe.x), h};
        SDL_FillRect(surface, &band, black);
    }
    if (const int right = w - static_cast<int>(safe.XMax()); right > 0) {
        const SDL_Rect band{w - right, 0, right, h};
        SDL_FillRect(surface, &band, black);
    }
}

}  // namespace

bool OffscreenFrame::RenderToPng(const std::string& pngPath, int widthPx, int heightPx, int warmupFrames) {
    if (widthPx <= 0 || heightPx <= 0) return false;
    Renderer::ApplyHints();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        BF_LOG_ERROR("OffscreenFrame: no %dx%d surface: %s", widthPx, heightPx, SDL_GetError());
        return false;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (sdl == nullptr) {
        BF_LOG_ERROR("OffscreenFrame: no software renderer: %s", SDL_GetError());
    } else {
        Screen::SetSize(widthPx, heightPx);
        Camera::Main().SetViewport(widthPx, heightPx);
        {
            Renderer renderer(sdl, surface);
            for (int i = 0; i < warmupFrames; ++i) Engine::Get().StepFrame(1.0f / 60.0f);
            renderer.RenderFrame();
            SDL_RenderPresent(sdl);
        }
        DrawInsets(surface);
        ok = SavePngFile(surface, pngPath);
        SDL_DestroyRenderer(sdl);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
