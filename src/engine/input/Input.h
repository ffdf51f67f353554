#pragma once
// Pointers and the back key, from SDL or injected. Mouse and touch arrive alike as fingers; each
// frame starts by routing what came in: the interface first, the world gets what it did not take.
// World listeners see down, drag and up in world units (main camera) and canvas units.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Vec.h"

// SDL stays out of this header: the layers above the engine never see it.
union SDL_Event;

namespace engine {

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int id = 0;
    Vec2 screenPx;  // pixels, y down
    Vec2 world;
    Vec2 canvas;
};

class Input {
public:
    using PointerListener = std::function<bool(const PointerEvent&)>;
    using BackListener = std::function<bool()>;

    static Input& Get();

    // Sets the SDL hints that merge mouse and touch and trap the back button (before SDL_Init).
    static void ApplySdlHints();
    // Queues a finger or back-key event; true when it was one. Fingers are normalised to the
    // output of `outputWidthPx` x `outputHeightPx`.
    bool HandleSdlEvent(const SDL_Event& e, int outputWidthPx, int outputHeightPx);

    // Synthetic input (tests, the automatic player): queued like real events.
    void InjectScreen(PointerPhase phase, int id, Vec2 screenPx);
    void InjectWorld(PointerPhase phase, int id, Vec2 world);
    void InjectCanvas(PointerPhase phase, int id, Vec2 canvas);
    void InjectBack();

    // Routes everything queued since the last call. The engine runs it at the start of each frame.
    void Dispatch();

    // World pointer listeners are called newest first until one returns true.
    int AddPointerListener(PointerListener listener);
    // The back key goes to the newest listener first until one returns true.
    int AddBackListener(BackListener listener);
    void RemoveListener(int id);

    // Pixels a finger must travel before a press becomes a drag (interface and world alike).
    void SetDragThresholdPx(int px);
    int DragThresholdPx() const { return m_dragThresholdPx; }

    // With multi-touch off only the first finger down is heard until it lifts; others are dropped.
    void SetMultiTouch(bool enabled) { m_multiTouch = enabled; }
    bool MultiTouch() const { return m_multiTouch; }

    bool IsPointerDown(int id = 0) const;
    // Whether the current gesture of `id` belongs to the interface.
    bool IsPointerOnUi(int id = 0) const;

    void Reset();

private:
    Input();
    struct Queued {
        bool back = false;
        PointerPhase phase = PointerPhase::Down;
        int id = 0;
        Vec2 screenPx;
    };
    struct Listener {
        int id;
        PointerListener pointer;
        BackListener back;
    };
    void Route(const Queued& q);
    void ToWorld(PointerPhase phase, int id, Vec2 screenPx);
    void RaiseBack();
    int FingerId(std::int64_t touch, std::int64_t finger);

    std::vector<Queued> m_queue;
    std::vector<Listener> m_listeners;
    std::map<int, bool> m_down;  // id -> gesture owned by the interface
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingerIds;
    int m_lastListenerId = 0;
    int m_dragThresholdPx = 10;
    bool m_multiTouch = true;
};

}  // namespace engine
