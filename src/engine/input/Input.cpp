#include "engine/input/Input.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

Input& Input::Get() {
    static Input instance;
    return instance;
}

Input::Input() {
    Engine::Get().SetInputStage([] { Input::Get().Dispatch(); }, [] { Input::Get().Reset(); });
}

void Input::ApplySdlHints() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

int Input::FingerId(SDL_TouchID touch, SDL_FingerID finger) {
    // The lowest id not held by another finger: the first finger down is 0, mouse or touch alike.
    const auto key = std::make_pair(touch, finger);
    auto it = m_fingerIds.find(key);
    if (it != m_fingerIds.end()) return it->second;
    int id = 0;
    while (std::any_of(m_fingerIds.begin(), m_fingerIds.end(), [id](const auto& kv) { return kv.second == id; })) ++id;
    m_fingerIds[key] = id;
    return id;
}

bool Input::HandleSdlEvent(const SDL_Event& e, int outputWidthPx, int outputHeightPx) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId);
            const Vec2 px{e.tfinger.x * static_cast<float>(outputWidthPx),
                          e.tfinger.y * static_cast<float>(outputHeightPx)};
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Drag;
            if (e.type == SDL_FINGERUP) m_fingerIds.erase({e.tfinger.touchId, e.tfinger.fingerId});
            if (!m_multiTouch && id != 0) return true;
            m_queue.push_back({false, phase, id, px});
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat == 0 &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                InjectBack();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Input::InjectScreen(PointerPhase phase, int id, Vec2 screenPx) { m_queue.push_back({false, phase, id, screenPx}); }

void Input::InjectWorld(PointerPhase phase, int id, Vec2 world) {
    InjectScreen(phase, id, Camera::Main().WorldToScreen(world));
}

void Input::InjectCanvas(PointerPhase phase, int id, Vec2 canvas) {
    InjectScreen(phase, id, Canvas::CanvasToScreen(canvas));
}

void Input::InjectBack() { m_queue.push_back({true, PointerPhase::Down, 0, {}}); }

void Input::Dispatch() {
    // Listeners may inject more; those wait for the next frame.
    std::vector<Queued> batch;
    batch.swap(m_queue);
    for (const auto& q : batch) Route(q);
}

void Input::Route(const Queued& q) {
    if (q.back) {
        RaiseBack();
        return;
    }
    auto& ui = UiEventSystem::Get();
    ui.dragThresholdPx = m_dragThresholdPx;
    switch (q.phase) {
        case PointerPhase::Down: {
            if (m_down.count(q.id) != 0) Route({false, PointerPhase::Up, q.id, q.screenPx});  // a lost up
            const bool onUi = ui.PointerDown(q.id, q.screenPx);
            m_down[q.id] = onUi;
            if (!onUi) ToWorld(q.phase, q.id, q.screenPx);
            break;
        }
        case PointerPhase::Drag: {
            auto it = m_down.find(q.id);
            if (it == m_down.end()) return;  // hovering mouse
            if (it->second) {
                ui.PointerMove(q.id, q.screenPx);
            } else {
                ToWorld(q.phase, q.id, q.screenPx);
            }
            break;
        }
        case PointerPhase::Up: {
            auto it = m_down.find(q.id);
            if (it == m_down.end()) return;
            const bool onUi = it->second;
            m_down.erase(it);
            if (onUi) {
                ui.PointerUp(q.id, q.screenPx);
            } else {
                ToWorld(q.phase, q.id, q.screenPx);
            }
            break;
        }
    }
}

void Input::ToWorld(PointerPhase phase, int id, Vec2 screenPx) {
    const PointerEvent e{phase, id, screenPx, Camera::Main().ScreenToWorld(screenPx), Canvas::ScreenToCanvas(screenPx)};
    const auto listeners = m_listeners;  // a listener may remove itself
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (it->pointer && it->pointer(e)) return;
    }
}

void Input::RaiseBack() {
    const auto listeners = m_listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (it->back && it->back()) return;
    }
}

int Input::AddPointerListener(PointerListener listener) {
    m_listeners.push_back({++m_lastListenerId, std::move(listener), nullptr});
    return m_lastListenerId;
}

int Input::AddBackListener(BackListener listener) {
    m_listeners.push_back({++m_lastListenerId, nullptr, std::move(listener)});
    return m_lastListenerId;
}

void Input::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

void Input::SetDragThresholdPx(int px) { m_dragThresholdPx = px > 0 ? px : 1; }

bool Input::IsPointerDown(int id) const { return m_down.count(id) != 0; }

bool Input::IsPointerOnUi(int id) const {
    auto it = m_down.find(id);
    return it != m_down.end() && it->second;
}

void Input::Reset() {
    m_queue.clear();
    m_listeners.clear();
    m_down.clear();
    m_fingerIds.clear();
    m_dragThresholdPx = 10;
    m_multiTouch = true;
    UiEventSystem::Get().Reset();
}

}  // namespace engine
