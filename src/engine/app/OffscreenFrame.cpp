#include "engine/app/OffscreenFrame.h"

#include <SDL.h>

#include "engine/app/Engine.h"
#include "engine/app/PngFile.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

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
            Renderer renderer(sdl);
            for (int i = 0; i < warmupFrames; ++i) Engine::Get().StepFrame(1.0f / 60.0f);
            renderer.RenderFrame();
            SDL_RenderPresent(sdl);
        }
        ok = SavePngFile(surface, pngPath);
        SDL_DestroyRenderer(sdl);
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
