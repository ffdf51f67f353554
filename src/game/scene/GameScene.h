#pragma once
// The game scene: the board, the frame, the managers and the state machine, wired together.
// GameSceneRoot stays on the scene's root node so others (the window, the automatic player,
// tests) can reach the managers.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/content/GameTypes.h"
#include "game/level/IngameData.h"

class GameBallManager;
class GameBrickManager;
class GameEffectManager;
class GameManager;
class GamePhysicsHost;
class TouchManager;

class GameSceneRoot : public engine::Behaviour {
public:
    std::unique_ptr<Data::LevelInPlay> play;  // the level in play, for as long as the scene lives
    GamePhysicsHost* physics = nullptr;
    GameEffectManager* effects = nullptr;
    GameBallManager* balls = nullptr;
    GameBrickManager* bricks = nullptr;
    TouchManager* touch = nullptr;
    GameManager* game = nullptr;
    // The objects the state machine shows and hides. The scene's own speed-up and recall-hint
    // nodes are empty stand-ins until a screen hands over its own (UseNotices).
    engine::Node* aimGuide = nullptr;  // the aiming hint of the first level; its look is the screen's
    engine::Node* alertDie = nullptr;
    engine::Node* speedUp = nullptr;
    engine::Node* retrieveGuide = nullptr;  // the hint to call the balls back

    // The root of the current scene's game, or null.
    static GameSceneRoot* Find(const engine::Scene& scene);
    // Hands the speed-up notice and the recall hint of the in-game screen to the state machine.
    void UseNotices(engine::Node* speedUpNotice, engine::Node* retrieveHint);
    void Update(float dtSec) override;
    void OnDestroy() override;
    // Taps are heard ahead of the touch manager (and passed on to it), so a tap whose down and up
    // fall in one frame still counts.
    void ListenForTaps();
    // The level has no playable map: the board stays empty and a tap opens level 1 instead of
    // leaving the player there. The screen says so.
    void ShowRefused(int level);
    bool IsRefused() const { return m_refusedLevel > 0; }
    int RefusedLevel() const { return m_refusedLevel; }
    // Raised once when a level is refused, for the screen that says so.
    engine::Event& RefusedEvent() { return m_refusedEvent; }

private:
    int m_tapListener = 0;
    bool m_tapped = false;
    int m_refusedLevel = 0;
    engine::Event m_refusedEvent;
};

// Builds the game of `level` into `scene`; the state machine starts at once (INIT).
void BuildGameScene(engine::Scene& scene, int level);
// Steps frames until the fly-in is over and the first aim is awaited (a screenshot of the level
// "as the window shows it"); false when that did not happen within `maxFrames`.
bool RunUntilFirstAim(int maxFrames = 600);
