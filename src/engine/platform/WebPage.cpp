#include "engine/platform/WebPage.h"

#if defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <emscripten.h>

#include "engine/app/AppEvents.h"
#include "engine/core/Log.h"
#endif

namespace engine::platform {

#if defined(__EMSCRIPTEN__)

bool InBrowser() { return true; }

void TellPage(const std::string& event, const std::string& detail) {
    EM_ASM(
        {
            if (Module.brickfallTell) Module.brickfallTell(UTF8ToString($0), UTF8ToString($1));
        },
        event.c_str(), detail.c_str());
}

bool CommitFiles() {
    return EM_ASM_INT({ return Module.brickfallCommit ? Module.brickfallCommit() : 0; }) != 0;
}

#else

bool InBrowser() { return false; }
void TellPage(const std::string&, const std::string&) {}
bool CommitFiles() { return true; }

#endif

}  // namespace engine::platform

#if defined(__EMSCRIPTEN__)
extern "C" {

// The browser's back button: the game sees the back key a phone's system gives.
EMSCRIPTEN_KEEPALIVE void brickfall_web_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        e.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// The page's storage stopped keeping copies: a save point now lets the game tell the player
// at once rather than at the next save.
EMSCRIPTEN_KEEPALIVE void brickfall_web_storage_failed() {
    BF_LOG_ERROR("prefs: the browser's storage did not keep the last save");
    engine::AppEvents::SaveNeeded().Invoke();
}
}
#endif
