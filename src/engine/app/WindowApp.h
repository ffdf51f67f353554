#pragma once
// The windowed frame driver: SDL events -> input -> Engine::StepFrame -> render -> present, at the
// display's rate (vsync, else paced to its refresh rate). The window has a portrait logical size,
// is resizable and draws in real pixels on high-density screens. A frame that would look like
// the last one is not drawn; after half a second of those without input the loop rests, waking
// a few times a second (or at once for input) until something changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameSlices.h"
#include "engine/core/Event.h"

// SDL stays out of this header: the layers above the engine never see it.
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Renderer;

struct WindowConfig {
    std::string title = "Brickfall";
    int logicalWidth = 720;
    int logicalHeight = 1280;
    bool vsync = true;
};

class WindowApp {
public:
    WindowApp();
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Initialises SDL video and opens the window; false (logged) when it cannot.
    bool Open(const WindowConfig& config);
    // Frames until a quit is asked for; returns the exit code.
    int Run();
    // Runs the frames and then `ended` with Run's code, returning what `ended` returns. In a browser
    // the page drives the frames instead: this returns nothing at once, and `ended` runs after the
    // last frame (it may delete this window).
    std::optional<int> Start(std::function<int(int code)> ended);
    // One frame of `dtSec`; false once a quit was asked for.
    bool Frame(float dtSec);
    void RequestQuit() { m_quit = true; }
    // Every window frame steps exactly one engine frame of `frameSec` (0: follow the clock again).
    void StepFixedFrames(float frameSec) { m_slicing.lockstepSec = frameSec; }
    // Runs after every engine frame the window steps, between its end and the next one's input;
    // each call adds one, run in the order added.
    void AddAfterStep(std::function<void()> afterStep) { m_afterSteps.push_back(std::move(afterStep)); }
    // While set, each window frame is stepped by `driver` (given the clock's seconds) instead of the
    // window: it calls Engine::StepFrame itself, as often as it likes (none: the game stands still).
    // Set during a frame's steps, it takes over from the next step on.
    void SetFrameDriver(std::function<void(float dtSec)> driver) { m_frameDriver = std::move(driver); }
    // Frames drawn and presented, and frames skipped because nothing changed.
    long long DrawnFrames() const { return m_drawnFrames; }
    long long SkippedFrames() const { return m_frames - m_drawnFrames; }
    // Whether the loop waits between frames because nothing changed for a while.
    bool Resting() const { return m_unchangedFrames >= kRestAfterFrames; }
    bool QuitRequested() const { return m_quit; }

    Renderer* GetRenderer() const { return m_renderer.get(); }
    SDL_Window* Window() const { return m_window; }

    static constexpr int kRestAfterFrames = 30;
    static constexpr std::uint32_t kRestWaitMs = 100;

    // Why the last platform call failed (Open, for one), for the message to the player.
    static std::string LastError();
    // Closes what the platform layer opened; after the last window is gone.
    static void ShutDownPlatform();

private:
    // Drawing the frame is needed: it changed, or the device or window asks for it.
    bool FrameChanged();
    void PollEvents();
    // Development builds: F11 logs every tap target with its place.
    void LogTapTargets();
    void HandleWindowEvent(const SDL_Event& e);
    void SyncScreen();
    float DisplayRefreshHz() const;
    // The display's rate, or the game's asked-for rate when that is lower.
    float PacedRateHz() const;
    static int EventWatch(void* self, SDL_Event* e);
    // Development builds: F12 writes what the window shows to brickfall-<frame>.png.
    void SaveWindowPng();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    bool m_quit = false;
    FrameSlicing m_slicing;
    std::vector<std::function<void()>> m_afterSteps;
    std::function<void(float)> m_frameDriver;
    Event::Token m_quitAsked = 0;
    bool m_vsync = false;
    bool m_sdlStarted = false;
    long long m_frames = 0;
    bool m_grabNextFrame = false;
    std::uint64_t m_drawnSignature = 0;
    bool m_mustDraw = true;
    bool m_inputThisFrame = false;
    int m_unchangedFrames = 0;
    long long m_drawnFrames = 0;
    bool m_lastDrawn = false;
    double m_workSec = 0.0;
};

}  // namespace engine
