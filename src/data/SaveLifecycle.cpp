#include "data/SaveLifecycle.h"

#include <SDL.h>

#include "data/Save.h"

namespace SaveLifecycle {
namespace {

bool& Installed() {
    static bool installed = false;
    return installed;
}

int Watch(void* /*userdata*/, SDL_Event* event) {
    if (event && SavesOn(event->type)) Save::SaveData();
    return 0;
}

}  // namespace

bool SavesOn(unsigned type) {
    return type == SDL_APP_WILLENTERBACKGROUND || type == SDL_APP_TERMINATING || type == SDL_QUIT;
}

void Install() {
    if (Installed()) return;
    SDL_AddEventWatch(Watch, nullptr);
    Installed() = true;
}

void Uninstall() {
    if (!Installed()) return;
    SDL_DelEventWatch(Watch, nullptr);
    Installed() = false;
}

}  // namespace SaveLifecycle
