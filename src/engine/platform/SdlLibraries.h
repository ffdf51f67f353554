/*
 * Four lists, one per library, name the functions the engine uses. Each list is expanded here into
 * a table of typed pointers and again in SdlLibraries.cpp to look the same names up, so fields and
 * lookups cannot drift apart. Below the tables, macros turn the function names into calls through
 * an accessor, which checks its library's open flag, opens the library if needed and returns the
 * filled table. The order matters: the tables must be declared while the names still mean SDL's
 * own functions, so the redefining macros come last.
 */
#pragma once
// SDL and its three companions (fonts, sound, images), opened the first time the game calls one of
// their functions. A headless game never does, so it never maps them nor the fifty-odd libraries
// behind them (X11, Wayland, PulseAudio, codecs), which were most of its start-up. The engine
// includes SDL only through this header: past it, each name below calls through a table that
// the first call fills from the library. The web build links SDL in and calls it directly.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#if defined(BRICKFALL_SDL_ON_DEMAND)

// To add an SDL function, put its name here and a matching #define near the end; the pointer field
// and the dlsym lookup follow from this list. A name may stand here once, since a repeat would
// declare the same field twice. It must be a function that SDL's headers declare, because its
// address is taken to get its type. SDL's function-like macros work when the functions they expand
// to are listed: SDL_BlitScaled needs SDL_UpperBlitScaled, and SDL_LoadWAV needs SDL_LoadWAV_RW
// and SDL_RWFromFile.
#define BRICKFALL_SDL_CORE(X)             \
    X(SDL_AddEventWatch)                  \
    X(SDL_AllocRW)                        \
    X(SDL_ConvertSurfaceFormat)           \
    X(SDL_CreateRGBSurfaceWithFormat)     \
    X(SDL_CreateRGBSurfaceWithFormatFrom) \
    X(SDL_CreateRenderer)                 \
    X(SDL_CreateSoftwareRenderer)         \
    X(SDL_CreateTexture)                  \
    X(SDL_CreateTextureFromSurface)       \
    X(SDL_CreateWindow)                   \
    X(SDL_DelEventWatch)                  \
    X(SDL_Delay)                          \
    X(SDL_DestroyRenderer)                \
    X(SDL_DestroyTexture)                 \
    X(SDL_DestroyWindow)                  \
    X(SDL_DisableScreenSaver)             \
    X(SDL_FillRect)                       \
    X(SDL_FreeRW)                         \
    X(SDL_FreeSurface)                    \
    X(SDL_FreeWAV)                        \
    X(SDL_GetBasePath)                    \
    X(SDL_GetClipboardText)               \
    X(SDL_GetCurrentDisplayMode)          \
    X(SDL_GetDisplayDPI)                  \
    X(SDL_GetDisplayUsableBounds)         \
    X(SDL_GetError)                       \
    X(SDL_GetHint)                        \
    X(SDL_GetPerformanceCounter)          \
    X(SDL_GetPerformanceFrequency)        \
    X(SDL_GetPrefPath)                    \
    X(SDL_GetPreferredLocales)            \
    X(SDL_GetRenderTarget)                \
    X(SDL_GetRendererInfo)                \
    X(SDL_GetRendererOutputSize)          \
    X(SDL_GetWindowDisplayIndex)          \
    X(SDL_GetWindowSize)                  \
    X(SDL_InitSubSystem)                  \
    X(SDL_IntersectRect)                  \
    X(SDL_LoadWAV_RW)                     \
    X(SDL_LockTexture)                    \
    X(SDL_LogMessage)                     \
    X(SDL_MapRGB)                         \
    X(SDL_MapRGBA)                        \
    X(SDL_OpenURL)                        \
    X(SDL_PollEvent)                      \
    X(SDL_PushEvent)                      \
    X(SDL_QueryTexture)                   \
    X(SDL_Quit)                           \
    X(SDL_QuitSubSystem)                  \
    X(SDL_RWFromConstMem)                 \
    X(SDL_RWFromFP)                       \
    X(SDL_RWFromFile)                     \
    X(SDL_RWclose)                        \
    X(SDL_RWread)                         \
    X(SDL_RWseek)                         \
    X(SDL_RWtell)                         \
    X(SDL_RenderClear)                    \
    X(SDL_RenderCopy)                     \
    X(SDL_RenderCopyExF)                  \
    X(SDL_RenderCopyF)                    \
    X(SDL_RenderFillRect)                 \
    X(SDL_RenderFillRectF)                \
    X(SDL_RenderFlush)                    \
    X(SDL_RenderGeometry)                 \
    X(SDL_RenderGetClipRect)              \
    X(SDL_RenderGetScale)                 \
    X(SDL_RenderGetViewport)              \
    X(SDL_RenderIsClipEnabled)            \
    X(SDL_RenderPresent)                  \
    X(SDL_RenderReadPixels)               \
    X(SDL_RenderSetClipRect)              \
    X(SDL_RenderSetViewport)              \
    X(SDL_SetClipboardText)               \
    X(SDL_SetError)                       \
    X(SDL_SetHint)                        \
    X(SDL_SetRenderDrawBlendMode)         \
    X(SDL_SetRenderDrawColor)             \
    X(SDL_SetRenderTarget)                \
    X(SDL_SetSurfaceBlendMode)            \
    X(SDL_SetTextureAlphaMod)             \
    X(SDL_SetTextureBlendMode)            \
    X(SDL_SetTextureColorMod)             \
    X(SDL_SoftStretchLinear)              \
    X(SDL_UnlockTexture)                  \
    X(SDL_UpdateTexture)                  \
    X(SDL_UpperBlitScaled)                \
    X(SDL_WaitEventTimeout)               \
    X(SDL_WasInit)                        \
    X(SDL_free)

// One absent function rejects the whole library, so a name added here can also raise the oldest
// SDL_ttf the game runs with. The same holds for the other lists, and it applies even if the game
// never reaches the call.
#define BRICKFALL_SDL_TTF(X)          \
    X(TTF_CloseFont)                  \
    X(TTF_FontAscent)                 \
    X(TTF_FontDescent)                \
    X(TTF_GlyphIsProvided32)          \
    X(TTF_Init)                       \
    X(TTF_OpenFontIndexRW)            \
    X(TTF_OpenFontRW)                 \
    X(TTF_Quit)                       \
    X(TTF_RenderUTF8_Blended)         \
    X(TTF_RenderUTF8_Blended_Wrapped) \
    X(TTF_SetFontDirection)           \
    X(TTF_SetFontHinting)             \
    X(TTF_SetFontScriptName)          \
    X(TTF_SetFontSize)                \
    X(TTF_SetFontWrappedAlign)        \
    X(TTF_SizeUTF8)

// Music and sound chunks both go through this table. Mix_RegisterEffect hands the library a
// callback that runs on the audio thread, so any listed function such a callback uses is reached
// from that thread as well.
#define BRICKFALL_SDL_MIXER(X)  \
    X(Mix_AllocateChannels)     \
    X(Mix_CloseAudio)           \
    X(Mix_FreeChunk)            \
    X(Mix_FreeMusic)            \
    X(Mix_HaltChannel)          \
    X(Mix_HaltMusic)            \
    X(Mix_LoadMUS_RW)           \
    X(Mix_LoadWAV_RW)           \
    X(Mix_OpenAudio)            \
    X(Mix_PlayChannel)          \
    X(Mix_PlayMusic)            \
    X(Mix_QuerySpec)            \
    X(Mix_RegisterEffect)       \
    X(Mix_UnregisterAllEffects) \
    X(Mix_Volume)               \
    X(Mix_VolumeMusic)

// Loading has two entries, by path and by SDL_RWops, while saving goes through SDL_RWops only. The
// streams themselves come from the core table.
#define BRICKFALL_SDL_IMAGE(X) \
    X(IMG_Load)                \
    X(IMG_Load_RW)             \
    X(IMG_SavePNG_RW)

namespace engine::sdl {

// One list entry becomes one field: SDL_Delay gives a pointer named p_SDL_Delay with the type of
// &::SDL_Delay. Taking the type from the header keeps the calling convention, and the ellipsis of
// variadic functions such as SDL_SetError, without writing signatures out by hand. The name is
// used bare inside decltype, so this must be expanded before the macros below redefine it. The
// nullptr default marks a slot that has not been looked up.
#define BRICKFALL_SDL_SLOT(name) decltype(&::name) p_##name = nullptr;
// Plain pointers and nothing else, so OpenFile can fill a local copy and assign it over the global
// in one statement. A failed attempt leaves the global untouched.
struct CoreTable {
    BRICKFALL_SDL_CORE(BRICKFALL_SDL_SLOT)
};
// The companions have tables of their own so that each can be opened alone: a game that draws text
// but plays no sound never loads the mixer.
struct TtfTable {
    BRICKFALL_SDL_TTF(BRICKFALL_SDL_SLOT)
};
struct MixerTable {
    BRICKFALL_SDL_MIXER(BRICKFALL_SDL_SLOT)
};
struct ImageTable {
    BRICKFALL_SDL_IMAGE(BRICKFALL_SDL_SLOT)
};
#undef BRICKFALL_SDL_SLOT

// Names a library for Open and its relatives. A new value needs its own list, table, flag and
// accessor, plus a case in both Open and StateOf; StateOf would otherwise answer for Core.
enum class Library { Core, Ttf, Mixer, Image };

// Opens the library (a companion opens SDL first) and fills its table; false with the loader's
// reason when the file or one of its functions is missing. Opening twice does nothing.
bool Open(Library which, std::string* error);
// Reads the flag and loads nothing. Clean-up code can ask this before calling a library's quit or
// free function, because the call itself would open a library that was never used.
bool IsOpen(Library which);
// Opens the library only when the process has it loaded already (a test that links SDL).
bool OpenIfLoaded(Library which);
// Open, or end the process with one line naming what is missing: nothing can draw or sound then.
void OpenOrExit(Library which);

// Inline variables, so every source file that includes this header shares one copy, the one
// SdlLibraries.cpp fills. Their initial values are constants and are in place before any
// constructor of a global object runs. Engine code should reach them through the accessors below,
// since a direct read before the open finds null pointers.
inline CoreTable g_core;
inline TtfTable g_ttf;
inline MixerTable g_mixer;
inline ImageTable g_image;
// Each flag goes from false to true once and nothing here sets it back, so a table stays valid for
// the rest of the run after its first use. A true companion flag implies that g_coreOpen is true
// too, because Open handles SDL first. They are plain bools with no locking, which is why opening
// is tied to one thread.
inline bool g_coreOpen = false;
inline bool g_ttfOpen = false;
inline bool g_mixerOpen = false;
inline bool g_imageOpen = false;

// Only the main thread opens; the audio thread calls in after SDL started it, so after the open.
inline const CoreTable& Core() {
    // Taken on the first call only; later calls cost this test and an indirect call.
    if (!g_coreOpen) [[unlikely]]
        OpenOrExit(Library::Core);
    // OpenOrExit returns only on success, so the reference handed out is to a filled table and
    // callers need no null check.
    return g_core;
}
inline const TtfTable& Ttf() {
    // Testing the companion's own flag is enough, as opening it has already opened SDL.
    if (!g_ttfOpen) [[unlikely]]
        OpenOrExit(Library::Ttf);
    return g_ttf;
}
inline const MixerTable& Mixer() {
    // If the first mixer call came from the audio thread, the load would run there and race with
    // the main thread's flags. Opening the audio device through this table rules that out.
    if (!g_mixerOpen) [[unlikely]]
        OpenOrExit(Library::Mixer);
    return g_mixer;
}
inline const ImageTable& Image() {
    // A missing image library ends the process at the first picture call, not at start-up. Code
    // that can do without it should call Open itself and handle false.
    if (!g_imageOpen) [[unlikely]]
        OpenOrExit(Library::Image);
    return g_image;
}

}  // namespace engine::sdl

// Past this point the names call through the tables. Each is listed once above and once here; a
// name missing here calls SDL directly, which the executable (not linked to SDL) refuses to link.

#define SDL_AddEventWatch (::engine::sdl::Core().p_SDL_AddEventWatch)
// These macros take no parameters, so a name works in a call and also as a plain function pointer
// value: passing SDL_FreeSurface as a deleter passes the real address. Writing &SDL_FreeSurface
// would instead give the address of the table slot. The outer parentheses keep the expansion one
// operand, and the leading :: lets it resolve inside any namespace. The same macros would also
// rewrite a member or local variable that happened to bear one of these names.
#define SDL_AllocRW (::engine::sdl::Core().p_SDL_AllocRW)
#define SDL_ConvertSurfaceFormat (::engine::sdl::Core().p_SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat (::engine::sdl::Core().p_SDL_CreateRGBSurfaceWithFormat)
#define SDL_CreateRGBSurfaceWithFormatFrom (::engine::sdl::Core().p_SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateRenderer (::engine::sdl::Core().p_SDL_CreateRenderer)
#define SDL_CreateSoftwareRenderer (::engine::sdl::Core().p_SDL_CreateSoftwareRenderer)
#define SDL_CreateTexture (::engine::sdl::Core().p_SDL_CreateTexture)
#define SDL_CreateTextureFromSurface (::engine::sdl::Core().p_SDL_CreateTextureFromSurface)
#define SDL_CreateWindow (::engine::sdl::Core().p_SDL_CreateWindow)
#define SDL_DelEventWatch (::engine::sdl::Core().p_SDL_DelEventWatch)
#define SDL_Delay (::engine::sdl::Core().p_SDL_Delay)
#define SDL_DestroyRenderer (::engine::sdl::Core().p_SDL_DestroyRenderer)
#define SDL_DestroyTexture (::engine::sdl::Core().p_SDL_DestroyTexture)
#define SDL_DestroyWindow (::engine::sdl::Core().p_SDL_DestroyWindow)
#define SDL_DisableScreenSaver (::engine::sdl::Core().p_SDL_DisableScreenSaver)
#define SDL_FillRect (::engine::sdl::Core().p_SDL_FillRect)
#define SDL_FreeRW (::engine::sdl::Core().p_SDL_FreeRW)
#define SDL_FreeSurface (::engine::sdl::Core().p_SDL_FreeSurface)
#define SDL_FreeWAV (::engine::sdl::Core().p_SDL_FreeWAV)
// SDL allocates the string this returns, as it does for SDL_GetPrefPath and SDL_GetClipboardText;
// the caller releases it with SDL_free.
#define SDL_GetBasePath (::engine::sdl::Core().p_SDL_GetBasePath)
#define SDL_GetClipboardText (::engine::sdl::Core().p_SDL_GetClipboardText)
#define SDL_GetCurrentDisplayMode (::engine::sdl::Core().p_SDL_GetCurrentDisplayMode)
#define SDL_GetDisplayDPI (::engine::sdl::Core().p_SDL_GetDisplayDPI)
#define SDL_GetDisplayUsableBounds (::engine::sdl::Core().p_SDL_GetDisplayUsableBounds)
// Reading the error opens SDL like any other call. The text for a failed Open therefore comes back
// through its error argument and not from here.
#define SDL_GetError (::engine::sdl::Core().p_SDL_GetError)
#define SDL_GetHint (::engine::sdl::Core().p_SDL_GetHint)
// Timing through SDL counts as a use and loads the library, so code that must run headless needs
// another clock.
#define SDL_GetPerformanceCounter (::engine::sdl::Core().p_SDL_GetPerformanceCounter)
#define SDL_GetPerformanceFrequency (::engine::sdl::Core().p_SDL_GetPerformanceFrequency)
#define SDL_GetPrefPath (::engine::sdl::Core().p_SDL_GetPrefPath)
#define SDL_GetPreferredLocales (::engine::sdl::Core().p_SDL_GetPreferredLocales)
#define SDL_GetRenderTarget (::engine::sdl::Core().p_SDL_GetRenderTarget)
#define SDL_GetRendererInfo (::engine::sdl::Core().p_SDL_GetRendererInfo)
#define SDL_GetRendererOutputSize (::engine::sdl::Core().p_SDL_GetRendererOutputSize)
#define SDL_GetWindowDisplayIndex (::engine::sdl::Core().p_SDL_GetWindowDisplayIndex)
#define SDL_GetWindowSize (::engine::sdl::Core().p_SDL_GetWindowSize)
#define SDL_InitSubSystem (::engine::sdl::Core().p_SDL_InitSubSystem)
#define SDL_IntersectRect (::engine::sdl::Core().p_SDL_IntersectRect)
#define SDL_LoadWAV_RW (::engine::sdl::Core().p_SDL_LoadWAV_RW)
#define SDL_LockTexture (::engine::sdl::Core().p_SDL_LockTexture)
// Variadic, as is SDL_SetError. The pointer type carries the ellipsis, so format arguments pass
// through unchanged.
#define SDL_LogMessage (::engine::sdl::Core().p_SDL_LogMessage)
#define SDL_MapRGB (::engine::sdl::Core().p_SDL_MapRGB)
#define SDL_MapRGBA (::engine::sdl::Core().p_SDL_MapRGBA)
#define SDL_OpenURL (::engine::sdl::Core().p_SDL_OpenURL)
#define SDL_PollEvent (::engine::sdl::Core().p_SDL_PollEvent)
#define SDL_PushEvent (::engine::sdl::Core().p_SDL_PushEvent)
#define SDL_QueryTexture (::engine::sdl::Core().p_SDL_QueryTexture)
// Calling this with SDL closed would load it just to shut it down. It also does not clear
// g_coreOpen: the library stays mapped and the pointers stay valid, so SDL can be initialised
// again.
#define SDL_Quit (::engine::sdl::Core().p_SDL_Quit)
#define SDL_QuitSubSystem (::engine::sdl::Core().p_SDL_QuitSubSystem)
#define SDL_RWFromConstMem (::engine::sdl::Core().p_SDL_RWFromConstMem)
#define SDL_RWFromFP (::engine::sdl::Core().p_SDL_RWFromFP)
#define SDL_RWFromFile (::engine::sdl::Core().p_SDL_RWFromFile)
// SDL_RWclose, SDL_RWread, SDL_RWseek and SDL_RWtell need SDL headers that declare them as
// functions. Headers that offer them only as macros would fail to compile at the table above.
#define SDL_RWclose (::engine::sdl::Core().p_SDL_RWclose)
#define SDL_RWread (::engine::sdl::Core().p_SDL_RWread)
#define SDL_RWseek (::engine::sdl::Core().p_SDL_RWseek)
#define SDL_RWtell (::engine::sdl::Core().p_SDL_RWtell)
#define SDL_RenderClear (::engine::sdl::Core().p_SDL_RenderClear)
#define SDL_RenderCopy (::engine::sdl::Core().p_SDL_RenderCopy)
#define SDL_RenderCopyExF (::engine::sdl::Core().p_SDL_RenderCopyExF)
#define SDL_RenderCopyF (::engine::sdl::Core().p_SDL_RenderCopyF)
#define SDL_RenderFillRect (::engine::sdl::Core().p_SDL_RenderFillRect)
#define SDL_RenderFillRectF (::engine::sdl::Core().p_SDL_RenderFillRectF)
#define SDL_RenderFlush (::engine::sdl::Core().p_SDL_RenderFlush)
#define SDL_RenderGeometry (::engine::sdl::Core().p_SDL_RenderGeometry)
#define SDL_RenderGetClipRect (::engine::sdl::Core().p_SDL_RenderGetClipRect)
#define SDL_RenderGetScale (::engine::sdl::Core().p_SDL_RenderGetScale)
#define SDL_RenderGetViewport (::engine::sdl::Core().p_SDL_RenderGetViewport)
#define SDL_RenderIsClipEnabled (::engine::sdl::Core().p_SDL_RenderIsClipEnabled)
#define SDL_RenderPresent (::engine::sdl::Core().p_SDL_RenderPresent)
#define SDL_RenderReadPixels (::engine::sdl::Core().p_SDL_RenderReadPixels)
#define SDL_RenderSetClipRect (::engine::sdl::Core().p_SDL_RenderSetClipRect)
#define SDL_RenderSetViewport (::engine::sdl::Core().p_SDL_RenderSetViewport)
#define SDL_SetClipboardText (::engine::sdl::Core().p_SDL_SetClipboardText)
#define SDL_SetError (::engine::sdl::Core().p_SDL_SetError)
#define SDL_SetHint (::engine::sdl::Core().p_SDL_SetHint)
#define SDL_SetRenderDrawBlendMode (::engine::sdl::Core().p_SDL_SetRenderDrawBlendMode)
#define SDL_SetRenderDrawColor (::engine::sdl::Core().p_SDL_SetRenderDrawColor)
#define SDL_SetRenderTarget (::engine::sdl::Core().p_SDL_SetRenderTarget)
#define SDL_SetSurfaceBlendMode (::engine::sdl::Core().p_SDL_SetSurfaceBlendMode)
#define SDL_SetTextureAlphaMod (::engine::sdl::Core().p_SDL_SetTextureAlphaMod)
#define SDL_SetTextureBlendMode (::engine::sdl::Core().p_SDL_SetTextureBlendMode)
#define SDL_SetTextureColorMod (::engine::sdl::Core().p_SDL_SetTextureColorMod)
#define SDL_SoftStretchLinear (::engine::sdl::Core().p_SDL_SoftStretchLinear)
#define SDL_UnlockTexture (::engine::sdl::Core().p_SDL_UnlockTexture)
#define SDL_UpdateTexture (::engine::sdl::Core().p_SDL_UpdateTexture)
#define SDL_UpperBlitScaled (::engine::sdl::Core().p_SDL_UpperBlitScaled)
#define SDL_WaitEventTimeout (::engine::sdl::Core().p_SDL_WaitEventTimeout)
// Even this question opens SDL. Ask IsOpen first where the answer may be that SDL was never
// touched.
#define SDL_WasInit (::engine::sdl::Core().p_SDL_WasInit)
#if !defined(SDL_free)  // a static analyser's SDL maps it to free
#define SDL_free (::engine::sdl::Core().p_SDL_free)
#endif
// From here the names go through the SDL_ttf table, so the first font call may load two libraries:
// SDL, if it is still closed, and then SDL_ttf.
#define TTF_CloseFont (::engine::sdl::Ttf().p_TTF_CloseFont)
#define TTF_FontAscent (::engine::sdl::Ttf().p_TTF_FontAscent)
#define TTF_FontDescent (::engine::sdl::Ttf().p_TTF_FontDescent)
#define TTF_GlyphIsProvided32 (::engine::sdl::Ttf().p_TTF_GlyphIsProvided32)
// Opening the library does not initialise it. TTF_Init still has to be called before fonts are
// opened.
#define TTF_Init (::engine::sdl::Ttf().p_TTF_Init)
#define TTF_OpenFontIndexRW (::engine::sdl::Ttf().p_TTF_OpenFontIndexRW)
#define TTF_OpenFontRW (::engine::sdl::Ttf().p_TTF_OpenFontRW)
#define TTF_Quit (::engine::sdl::Ttf().p_TTF_Quit)
// The surface returned belongs to the caller and is released with SDL_FreeSurface, through the
// core table.
#define TTF_RenderUTF8_Blended (::engine::sdl::Ttf().p_TTF_RenderUTF8_Blended)
#define TTF_RenderUTF8_Blended_Wrapped (::engine::sdl::Ttf().p_TTF_RenderUTF8_Blended_Wrapped)
#define TTF_SetFontDirection (::engine::sdl::Ttf().p_TTF_SetFontDirection)
#define TTF_SetFontHinting (::engine::sdl::Ttf().p_TTF_SetFontHinting)
#define TTF_SetFontScriptName (::engine::sdl::Ttf().p_TTF_SetFontScriptName)
#define TTF_SetFontSize (::engine::sdl::Ttf().p_TTF_SetFontSize)
#define TTF_SetFontWrappedAlign (::engine::sdl::Ttf().p_TTF_SetFontWrappedAlign)
#define TTF_SizeUTF8 (::engine::sdl::Ttf().p_TTF_SizeUTF8)
// From here the names go through the SDL_mixer table.
#define Mix_AllocateChannels (::engine::sdl::Mixer().p_Mix_AllocateChannels)
#define Mix_CloseAudio (::engine::sdl::Mixer().p_Mix_CloseAudio)
#define Mix_FreeChunk (::engine::sdl::Mixer().p_Mix_FreeChunk)
#define Mix_FreeMusic (::engine::sdl::Mixer().p_Mix_FreeMusic)
#define Mix_HaltChannel (::engine::sdl::Mixer().p_Mix_HaltChannel)
#define Mix_HaltMusic (::engine::sdl::Mixer().p_Mix_HaltMusic)
#define Mix_LoadMUS_RW (::engine::sdl::Mixer().p_Mix_LoadMUS_RW)
#define Mix_LoadWAV_RW (::engine::sdl::Mixer().p_Mix_LoadWAV_RW)
// Usually the right first mixer call: it loads the library on the calling thread before an audio
// thread exists to use the table.
#define Mix_OpenAudio (::engine::sdl::Mixer().p_Mix_OpenAudio)
#define Mix_PlayChannel (::engine::sdl::Mixer().p_Mix_PlayChannel)
#define Mix_PlayMusic (::engine::sdl::Mixer().p_Mix_PlayMusic)
#define Mix_QuerySpec (::engine::sdl::Mixer().p_Mix_QuerySpec)
#define Mix_RegisterEffect (::engine::sdl::Mixer().p_Mix_RegisterEffect)
#define Mix_UnregisterAllEffects (::engine::sdl::Mixer().p_Mix_UnregisterAllEffects)
#define Mix_Volume (::engine::sdl::Mixer().p_Mix_Volume)
#define Mix_VolumeMusic (::engine::sdl::Mixer().p_Mix_VolumeMusic)
// From here the names go through the SDL_image table, the smallest of the four. Loaded surfaces
// are released with SDL_FreeSurface.
#define IMG_Load (::engine::sdl::Image().p_IMG_Load)
#define IMG_Load_RW (::engine::sdl::Image().p_IMG_Load_RW)
#define IMG_SavePNG_RW (::engine::sdl::Image().p_IMG_SavePNG_RW)

#endif  // BRICKFALL_SDL_ON_DEMAND
