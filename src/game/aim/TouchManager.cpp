#include "game/aim/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"

TouchManager::~TouchManager() {
    if (m_inputListener != 0) engine::Input::Get().RemoveListener(m_inputListener);
}

void TouchManager::ListenToInput() {
    SetCamera(
        [](engine::Vec2 s) {
            return engine::Vec3{engine::Camera::Main().ScreenToWorld(s), 0};
        },
        [this] { return m_pointerPx; });
    if (m_inputListener != 0) return;
    m_inputListener = engine::Input::Get().AddPointerListener([this](const engine::PointerEvent& e) {
        if (e.id != 0 || !IsActiveAndEnabled()) return false;
        m_pointerPx = e.screenPx;
        // An aim that started on the board and ends on a HUD button is not a shot.
        const bool overInterface =
            e.phase == engine::PointerPhase::Up && engine::UiEventSystem::Get().IsPointerOverUi(e.screenPx);
        TouchPointerData data{e.screenPx, overInterface};
        if (e.phase == engine::PointerPhase::Down) OnPointDown(&data);
        if (e.phase == engine::PointerPhase::Up) OnPointUp(&data);
        return true;
    });
}

void TouchManager::SetCamera(ScreenToWorld screenToWorld, PointerPosition pointer) {
    m_cam = std::move(screenToWorld);
    m_pointer = std::move(pointer);
}

void TouchManager::SetEvent(PointAction actionDown, PointAction actionDrag, PointAction actionUp) {
    m_actionDown = std::move(actionDown);
    m_actionDrag = std::move(actionDrag);
    m_actionUp = std::move(actionUp);
}

engine::Vec3 TouchManager::ToWorld(engine::Vec2 screen) const {
    const engine::Vec3 world = m_cam ? m_cam(screen) : engine::Vec3{screen, 0};
    return {world.x, world.y, 0};
}

void TouchManager::OnPointDown(const TouchPointerData* eventData) {
    if (m_isTouching) return;
    if (eventData != nullptr && m_actionDown) m_actionDown(ToWorld(eventData->screenPosition));
    m_isTouching = true;
}

void TouchManager::OnPointUp(const TouchPointerData* eventData) {
    if (!m_isTouching) return;
    m_isTouching = false;
    if (eventData != nullptr && eventData->overInterface) {
        if (m_actionCancel) m_actionCancel();
        return;
    }
    if (eventData != nullptr && m_actionUp) m_actionUp(ToWorld(eventData->screenPosition));
}

void TouchManager::Update(float dtSec) {
    if (!m_isTouching || !m_actionDrag || !m_pointer) return;
    m_actionDrag(ToWorld(m_pointer()));
}
