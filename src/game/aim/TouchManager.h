#pragma once
// Turns the pointer events of the board's touch area into three callbacks with world points:
// down, drag (every frame while the finger is down) and up.

#include <functional>
#include <optional>

#include "engine/core/Vec.h"
#include "engine/scene/Behaviour.h"
#include "game/aim/GameTouchSide.h"

// What the touch area reports with a pointer event: where the pointer was on the screen.
struct TouchPointerData {
    engine::Vec2 screenPosition;
    bool overInterface = false;  // a button of the interface is under the pointer
};

class TouchManager : public engine::Behaviour, public GameTouchSide {
public:
    // The camera's screen-to-world conversion (depth 0) and the pointer's current screen
    // position, bound by the scene to the window's camera and input.
    using ScreenToWorld = std::function<engine::Vec3(engine::Vec2)>;
    using PointerPosition = std::function<engine::Vec2()>;

    void SetCamera(ScreenToWorld screenToWorld, PointerPosition pointer);
    // Takes the world pointer of the engine's input (what the interface did not take) and the
    // main camera; the game scene calls it.
    void ListenToInput();
    ~TouchManager() override;

    void SetEvent(PointAction actionDown, PointAction actionDrag, PointAction actionUp) override;
    void SetCancelEvent(std::function<void()> actionCancel) override { m_actionCancel = std::move(actionCancel); }
    void DisableTouching() override { m_isTouching = false; }
    void ChangeGameState() {}

    void OnPointDown(const TouchPointerData* eventData);
    void OnPointUp(const TouchPointerData* eventData);

    void Update(float dtSec) override;
    void OnEnable() override { m_isTouching = false; }
    void OnDisable() override { m_isTouching = false; }

    bool m_isTouching = false;

private:
    engine::Vec3 ToWorld(engine::Vec2 screen) const;

    ScreenToWorld m_cam;
    PointerPosition m_pointer;
    PointAction m_actionDown;
    PointAction m_actionDrag;
    PointAction m_actionUp;
    std::function<void()> m_actionCancel;
    int m_inputListener = 0;
    engine::Vec2 m_pointerPx;
};
