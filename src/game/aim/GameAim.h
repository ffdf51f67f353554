#pragma once
// The aim rules behind GameManager's touch handlers: aiming only while the game waits for a
// shot, cancelling below the cancel line, launching on release.

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"

class GameBallSide;
namespace Data {
struct LevelInPlay;
}

class GameAim {
public:
    GameAim() = default;
    // `play` is the level whose state says when an aim counts; it outlives the aim.
    GameAim(GameBallSide* ballManager, engine::Node* objAimGuide, Data::LevelInPlay& play)
        : m_ballManager(ballManager), m_objAimGuide(objAimGuide), m_play(&play) {}

    void OnPointDown(engine::Vec3 position);
    void OnDrag(engine::Vec3 position);
    // Returns true when the release launched a shot (the state is then SHOT).
    bool OnPointUp(engine::Vec3 position);
    // The finger lifted where it must not shoot (over a button): the aim is dropped.
    void Cancel();

    bool IsAimState() const;

private:
    void HideAimGuide();
    void PointLine(engine::Vec3 position);

    GameBallSide* m_ballManager = nullptr;
    engine::NodeRef m_objAimGuide;
    Data::LevelInPlay* m_play = nullptr;
};
