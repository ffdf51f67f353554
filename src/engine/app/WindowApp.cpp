#include "engine/app/WindowApp.h"

#include "engine/platform/SdlLibraries.h"
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/app/AppEvents.h"
#include "engine/app/Engine.h"
#include "engine/app/FrameActivity.h"
#include "engine/app/PngFile.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebPage.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// A Linux desktop with no graphics device (a virtual machine, a virtual display) has only a
// software OpenGL, which costs about 85 MB of memory and three times the processor of drawing
// straight into the window's framebuffer with the engine's own software path. A renderer named in
// SDL_RENDER_DRIVER is left to SDL.
bool PrefersFramebuffer() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

WindowApp::WindowApp() = default;

WindowApp::~WindowApp() {
    SDL_DelEventWatch(&WindowApp::EventWatch, this);
    AppEvents::QuitAsked().Unsubscribe(m_quitAsked);
    m_renderer.reset();
    if (m_sdlRenderer != nullptr) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowApp::Open(const WindowConfig& config) {
    Input::ApplySdlHints();
    Renderer::ApplyHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        BF_LOG_ERROR("WindowApp: SDL video did not start: %s", SDL_GetError());
        return false;
    }
    m_sdlStarted = true;
    // Keep the portrait shape but fit the desktop: a 1280-pixel-tall window rarely fits.
    int w = config.logicalWidth;
    int h = config.logicalHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h - 40) {
        const float k = static_cast<float>(usable.h - 40) / static_cast<float>(h);
        w = std::max(static_cast<int>(static_cast<float>(w) * k), 180);
        h = std::max(static_cast<int>(static_cast<float>(h) * k), 320);
    }
    m_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (m_window == nullptr) {
        BF_LOG_ERROR("WindowApp: no window: %s", SDL_GetError());
        return false;
    }
    const bool framebuffer = PrefersFramebuffer();
    // Without it SDL presents a software renderer's pictures through OpenGL after all.
    if (framebuffer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags =
        framebuffer ? static_cast<Uint32>(SDL_RENDERER_SOFTWARE)
                    : SDL_RENDERER_ACCELERATED | (config.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, flags);
    if (m_sdlRenderer == nullptr) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (m_sdlRenderer == nullptr) {
        BF_LOG_ERROR("WindowApp: no renderer: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    m_vsync = SDL_GetRendererInfo(m_sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    BF_LOG("WindowApp: renderer %s, vsync %s%s", info.name, m_vsync ? "on" : "off",
           framebuffer ? " (no graphics device: drawn into the window's framebuffer)" : "");
    m_renderer = std::make_unique<Renderer>(m_sdlRenderer);
    SDL_AddEventWatch(&WindowApp::EventWatch, this);
    m_quitAsked = AppEvents::QuitAsked().Subscribe([this] { RequestQuit(); });
    SyncScreen();
    return true;
}

int WindowApp::EventWatch(void* self, SDL_Event* e) {
    // The system may give no time after these: save from here, not from the next frame.
    if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING) AppEvents::SaveNeeded().Invoke();
    return 0;
}

void WindowApp::SyncScreen() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
    Screen::SetSize(w, h);
    Camera::Main().SetViewport(w, h);
    float ddpi = 0.0f;
    const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 1.0f) {
        int ww = 0;
        SDL_GetWindowSize(m_window, &ww, nullptr);
        // Output pixels per window point scale the display's dots per inch.
        Screen::SetDpi(ww > 0 ? ddpi * static_cast<float>(w) / static_cast<float>(ww) : ddpi);
    }
}

float WindowApp::DisplayRefreshHz() const {
    SDL_DisplayMode mode;
    const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return static_cast<float>(mode.refresh_rate);
    }
    return 60.0f;
}

float WindowApp::PacedRateHz() const {
    const float display = DisplayRefreshHz();
    const int asked = platform::RequestedFrameRate();
    return asked > 0 && static_cast<float>(asked) < display ? static_cast<float>(asked) : display;
}

void WindowApp::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            SyncScreen();
            m_mustDraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            m_mustDraw = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            AppEvents::FocusGained().Invoke();
            break;
        default:
            break;
    }
}

#if defined(BRICKFALL_DEV_LOG)
// F11: where every button is now, so the window checks tap a button by its name (its centre, in
// window points) and see when something covers it.
void WindowApp::LogTapTargets() {
    const std::vector<TapTargetInfo> targets = UiEventSystem::Get().TapTargets();
    BF_LOG("Tap targets: %zu", targets.size());
    for (const TapTargetInfo& t : targets) {
        const Vec2 c = t.screenPx.Center();
        BF_LOG("Tap target %s %d %d %d %d %s", t.path.c_str(), static_cast<int>(c.x), static_cast<int>(c.y),
               static_cast<int>(t.screenPx.width), static_cast<int>(t.screenPx.height),
               t.reachable ? "reachable" : "covered");
    }
    BF_LOG("Tap targets end");
}
#endif

void WindowApp::PollEvents() {
    int w = Screen::Width();
    int h = Screen::Height();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        m_inputThisFrame = true;
#if defined(BRICKFALL_DEV_LOG)
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F5 && e.key.repeat == 0) {
            AppEvents::ReloadAsked().Invoke();
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F12 && e.key.repeat == 0) {
            m_grabNextFrame = true;
            m_mustDraw = true;
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && e.key.repeat == 0) {
            LogTapTargets();
            continue;
        }
#endif
        switch (e.type) {
            case SDL_QUIT:
                AppEvents::SaveNeeded().Invoke();
                m_quit = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e);
                w = Screen::Width();
                h = Screen::Height();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                AppEvents::EnteredForeground().Invoke();
                break;
            case SDL_RENDER_DEVICE_RESET:
            case SDL_RENDER_TARGETS_RESET:
                BF_LOG("WindowApp: render device reset, textures rebuilt");
                m_renderer->OnDeviceReset();
                m_mustDraw = true;
                break;
            default:
                Input::Get().HandleSdlEvent(e, w, h);
                break;
        }
    }
}

bool WindowApp::FrameChanged() {
    const std::uint64_t signature = m_renderer->CollectFrame();
    // Both are read every frame so neither carries over into a later one.
    const bool asked = FrameActivity::Get().TakeRedraw();
    const bool changed = m_mustDraw || asked || FrameActivity::Get().Animating() || signature != m_drawnSignature;
    m_drawnSignature = signature;
    m_mustDraw = false;
    return changed;
}

bool WindowApp::Frame(float dtSec) {
    m_inputThisFrame = false;
    PollEvents();
    if (m_quit) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    // A rest frame covers a long wait: it is stepped in slices the fixed-step catch-up can keep
    // up with, so game time keeps pace with the clock.
    if (m_frameDriver) {
        // A copy: the driver may hand the frames back to the window.
        const auto driver = m_frameDriver;
        driver(dtSec);
    } else {
        for (const float slice : FrameSlices(dtSec, m_slicing)) {
            Engine::Get().StepFrame(slice);  // routes the input first
            for (const auto& afterStep : m_afterSteps) afterStep();
            if (m_frameDriver) break;
        }
    }
    const bool draw = FrameChanged();
    if (draw) m_renderer->RenderFrame();
    m_workSec +=
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    ++m_frames;
    if (draw || m_inputThisFrame) {
        m_unchangedFrames = 0;
    } else if (m_unchangedFrames < kRestAfterFrames) {
        ++m_unchangedFrames;
    }
    m_lastDrawn = draw;
    if (!draw) return !m_quit;
    ++m_drawnFrames;
    if (m_grabNextFrame) SaveWindowPng();
    SDL_RenderPresent(m_sdlRenderer);
    return !m_quit;
}

void WindowApp::SaveWindowPng() {
    m_grabNextFrame = false;
    const int w = Screen::Width();
    const int h = Screen::Height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return;
    const std::string name = "brickfall-" + std::to_string(m_frames) + ".png";
    if (SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        BF_LOG_ERROR("%s: window picture not read: %s", name.c_str(), SDL_GetError());
    } else if (SavePngFile(s, name)) {
        BF_LOG("WindowApp: saved %s", name.c_str());
    }
    SDL_FreeSurface(s);
}

int WindowApp::Run() {
    if (m_renderer == nullptr) return 1;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 first = SDL_GetPerformanceCounter();
    Uint64 last = first;
    float dt = 1.0f / 60.0f;
    while (Frame(dt)) {
        const double target = 1.0 / PacedRateHz();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
        if (Resting()) {
            // Input ends the wait at once; otherwise a few frames a second see timed changes.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(kRestWaitMs));
        } else if ((!m_vsync || spent < target * 0.5 || !m_lastDrawn) && spent < target) {
            // Without vsync (software, some X servers, a driver that claims it but does not wait),
            // or on a frame not presented, pace to the display rather than spin a core.
            SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
    }
    [[maybe_unused]] const double wallSec = static_cast<double>(SDL_GetPerformanceCounter() - first) / freq;
    if (m_frames > 0) {
        BF_LOG("WindowApp: %lld frames, %.2f ms apart, %.2f ms of work each (simulation and drawing)",
               static_cast<long long>(m_frames), wallSec * 1000.0 / static_cast<double>(m_frames),
               m_workSec * 1000.0 / static_cast<double>(m_frames));
    }
    return 0;
}

#if defined(__EMSCRIPTEN__)
namespace {

struct BrowserLoop {
    WindowApp* app = nullptr;
    std::function<int(int)> ended;
    Uint64 last = 0;
};

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - loop->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    loop->last = now;
    if (loop->app->Frame(static_cast<float>(dt))) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<BrowserLoop> done(loop);
    done->ended(0);
    // The page stays: it offers to start again.
    platform::TellPage("ended", "{}");
}

}  // namespace

std::optional<int> WindowApp::Start(std::function<int(int code)> ended) {
    if (m_renderer == nullptr) return ended(1);
    auto* loop = new BrowserLoop{this, std::move(ended), SDL_GetPerformanceCounter()};
    // The browser's own frame rate, without a simulated endless loop: main returns, the heap stays.
    emscripten_set_main_loop_arg(&BrowserFrame, loop, 0, 0);
    return std::nullopt;
}
#else
std::optional<int> WindowApp::Start(std::function<int(int code)> ended) { return ended(Run()); }
#endif

std::string WindowApp::LastError() { return SDL_GetError(); }

void WindowApp::ShutDownPlatform() { SDL_Quit(); }

}  // namespace engine
