/*
 * Loads SDL and its companion libraries with dlopen and copies their function addresses into the
 * global tables the engine calls through. Open goes to SDL first and then to the companion asked
 * for; both steps run through OpenFile, which fills a local table by one dlsym per listed name and
 * publishes it only when complete. The open flags are shared with the header's accessors, which
 * come here through OpenOrExit while a flag is still false.
 */
#include "engine/platform/SdlLibraries.h"

#if defined(BRICKFALL_SDL_ON_DEMAND)

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine::sdl {
namespace {

// The libraries' run-time names, the ones their Debian packages install (the package depends on
// them by these names: cmake/90-install.cmake).
constexpr const char* kCoreFile = "libSDL2-2.0.so.0";
constexpr const char* kTtfFile = "libSDL2_ttf-2.0.so.0";
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";
constexpr const char* kImageFile = "libSDL2_image-2.0.so.0";

template <class Fn>
bool Bind(void* handle, const char* name, Fn& slot, std::string* missing) {
    slot = reinterpret_cast<Fn>(::dlsym(handle, name));
    // Only the first absent name is kept, so the error names one function even when several are
    // missing.
    if (slot == nullptr && missing->empty()) *missing = name;
    return slot != nullptr;
}

// The table is filled whole or the library stays closed: a half-bound table would crash later.
template <class Table, class FillFn>
bool OpenFile(const char* file, Table& table, bool& open, FillFn fill, std::string* error) {
    if (open) return true;
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, instead of at some
    // later call. The handle is not kept after success, so the library stays mapped until the
    // process ends.
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        if (error != nullptr) *error = why != nullptr ? why : file;
        return false;
    }
    Table filled;
    std::string missing;
    if (!fill(handle, filled, &missing)) {
        if (error != nullptr) *error = std::string(file) + " has no " + missing;
        ::dlclose(handle);
        return false;
    }
    // The flag goes up after the table is in place, because the accessors go by the flag alone.
    table = filled;
    open = true;
    return true;
}

// Bind stands left of && so that it still runs for the names after a failure. The names are
// already call macros here, so the parameter may appear only beside # or ##, which leave it
// unexpanded.
#define BRICKFALL_SDL_BIND(name) ok = Bind(handle, #name, table.p_##name, missing) && ok;

bool FillCore(void* handle, CoreTable& table, std::string* missing) {
    bool ok = true;
    BRICKFALL_SDL_CORE(BRICKFALL_SDL_BIND)
    return ok;
}
bool FillTtf(void* handle, TtfTable& table, std::string* missing) {
    bool ok = true;
    BRICKFALL_SDL_TTF(BRICKFALL_SDL_BIND)
    return ok;
}
bool FillMixer(void* handle, MixerTable& table, std::string* missing) {
    bool ok = true;
    BRICKFALL_SDL_MIXER(BRICKFALL_SDL_BIND)
    return ok;
}
bool FillImage(void* handle, ImageTable& table, std::string* missing) {
    bool ok = true;
    BRICKFALL_SDL_IMAGE(BRICKFALL_SDL_BIND)
    return ok;
}

#undef BRICKFALL_SDL_BIND

struct LibraryState {
    const char* file;
    const bool* open;
};

LibraryState StateOf(Library which) {
    switch (which) {
        case Library::Ttf:
            return {kTtfFile, &g_ttfOpen};
        case Library::Mixer:
            return {kMixerFile, &g_mixerOpen};
        case Library::Image:
            return {kImageFile, &g_imageOpen};
        case Library::Core:
            break;
    }
    return {kCoreFile, &g_coreOpen};
}

}  // namespace

bool Open(Library which, std::string* error) {
    if (!OpenFile(kCoreFile, g_core, g_coreOpen, FillCore, error)) return false;
    switch (which) {
        case Library::Core:
            return true;
        case Library::Ttf:
            return OpenFile(kTtfFile, g_ttf, g_ttfOpen, FillTtf, error);
        case Library::Mixer:
            return OpenFile(kMixerFile, g_mixer, g_mixerOpen, FillMixer, error);
        case Library::Image:
            return OpenFile(kImageFile, g_image, g_imageOpen, FillImage, error);
    }
    return false;
}

bool IsOpen(Library which) { return *StateOf(which).open; }

bool OpenIfLoaded(Library which) {
    if (IsOpen(which)) return true;
    // RTLD_NOLOAD gives a handle only when the library is already mapped. That handle counts as a
    // reference and is dropped at once, since Open takes its own.
    void* loaded = ::dlopen(StateOf(which).file, RTLD_LAZY | RTLD_NOLOAD);
    if (loaded == nullptr) return false;
    ::dlclose(loaded);
    return Open(which, nullptr);
}

void OpenOrExit(Library which) {
    std::string error;
    if (Open(which, &error)) return;
    std::fprintf(stderr, "brickfall: %s could not be loaded: %s\n", StateOf(which).file, error.c_str());
    std::exit(1);
}

}  // namespace engine::sdl

#endif  // BRICKFALL_SDL_ON_DEMAND
