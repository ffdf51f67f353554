#include "engine/platform/Device.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/DesktopEnvironment.h"
#include "engine/platform/SdlLibraries.h"

namespace engine::platform {
namespace {

int g_frameRate = 0;

#if defined(BRICKFALL_SDL_ON_DEMAND)
LocaleCode FromSdl() { return ParseLocaleName(FirstListedLocale()); }
#else
LocaleCode FromSdl() {
    LocaleCode code;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return code;
    if (locales[0].language != nullptr) {
        code.language = locales[0].language;
        if (locales[0].country != nullptr) code.country = locales[0].country;
    }
    SDL_free(locales);
    return code;
}
#endif

// The variables the C library reads, most specific first.
LocaleCode FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return ParseLocaleName(value);
    }
    return {};
}

}  // namespace

LocaleCode ParseLocaleName(const std::string& name) {
    const std::string bare = name.substr(0, name.find_first_of(".@"));
    if (bare.empty() || bare == "C" || bare == "POSIX") return {};
    const std::size_t cut = bare.find_first_of("_-");
    LocaleCode code;
    code.language = bare.substr(0, cut);
    if (cut != std::string::npos) code.country = bare.substr(cut + 1);
    return code;
}

LocaleCode PreferredLocale() {
    LocaleCode code = FromSdl();
    if (code.language.empty()) code = FromEnvironment();
    return code;
}

bool SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        BF_LOG_ERROR("clipboard: not set: %s", SDL_GetError());
        return false;
    }
    return true;
}

std::string ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        BF_LOG_ERROR("%s: not opened: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void KeepScreenOn() { SDL_DisableScreenSaver(); }

void KeepRunningInBackground() {
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

void RequestFrameRate(int framesPerSecond) { g_frameRate = framesPerSecond > 0 ? framesPerSecond : 0; }
int RequestedFrameRate() { return g_frameRate; }

}  // namespace engine::platform
