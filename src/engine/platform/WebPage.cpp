#include "engine/platform/WebPage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/app/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#endif

#include <iterator>
#include <vector>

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

namespace {
// Waiting for the next copy to start, and waiting for the copy under way to end.
std::vector<std::function<void(bool)>> g_beforeCopy;
std::vector<std::function<void(bool)>> g_inCopy;
}  // namespace

void CommitFilesThen(std::function<void(bool stored)> done) {
    g_beforeCopy.push_back(std::move(done));
    // Without the page's storage there is no copy to wait for.
    if (EM_ASM_INT({ return Module.brickfallCommit ? 1 : 0; }) == 0) {
        auto waiting = std::move(g_beforeCopy);
        g_beforeCopy.clear();
        for (auto& w : waiting) w(false);
        return;
    }
    CommitFiles();
}

#else

bool InBrowser() { return false; }
void TellPage(const std::string&, const std::string&) {}
bool CommitFiles() { return true; }
void CommitFilesThen(std::function<void(bool stored)> done) { done(true); }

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

// The page starts a copy of the folder: what was written before it is in this copy.
EMSCRIPTEN_KEEPALIVE void brickfall_web_copy_started() {
    using namespace engine::platform;
    g_inCopy.insert(g_inCopy.end(), std::make_move_iterator(g_beforeCopy.begin()),
                    std::make_move_iterator(g_beforeCopy.end()));
    g_beforeCopy.clear();
}

EMSCRIPTEN_KEEPALIVE void brickfall_web_copy_ended(int stored) {
    auto done = std::move(engine::platform::g_inCopy);
    engine::platform::g_inCopy.clear();
    for (auto& d : done) d(stored != 0);
}

// The page asks for a save point (before it starts again on a language's fonts).
EMSCRIPTEN_KEEPALIVE void brickfall_web_save() { engine::AppEvents::SaveNeeded().Invoke(); }

// The page's storage stopped keeping copies: a save point now lets the game tell the player
// at once rather than at the next save.
EMSCRIPTEN_KEEPALIVE void brickfall_web_storage_failed() {
    BF_LOG_ERROR("prefs: the browser's storage did not keep the last save");
    engine::AppEvents::SaveNeeded().Invoke();
}
}
#endif
