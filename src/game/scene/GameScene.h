#pragma once
// The game scene: the board, the frame, the managers and the state machine, wired together.
// GameSceneRoot stays on the scene's root node so others (the window, the automatic player,
// tests) can reach the managers.

#include <memory>
#include <string>

#include "engine/render/Drawables.h"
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
    engine::WorldText* overlay = nullptr;
    engine::WorldText* hint = nullptr;      // what a tap does once the level is over
    engine::Node* retrieveGuide = nullptr;  // the hint to call the balls back

    // The root of the current scene's game, or null.
    static GameSceneRoot* Find(const engine::Scene& scene);
    // A plain line with level, score and state until the head-up display exists.
    void Update(float dtSec) override;
    void OnDestroy() override;
    // Taps are heard ahead of the touch manager (and passed on to it), so a tap whose down and up
    // fall in one frame still counts.
    void ListenForTaps();
    // The level has no playable map: say so, and let a tap open level 1 instead of leaving the
    // player on an empty board.
    void ShowRefused(int level);
    bool IsRefused() const { return m_refusedLevel > 0; }

private:
    void ShowHint(const std::string& text);

    int m_tapListener = 0;
    bool m_tapped = false;
    int m_refusedLevel = 0;
    int m_nextLevel = 0;  // chosen when the level ends
    struct Shown {
        int level = 0;
        int score = -1;
        GAME_STATE state = GAME_STATE::NONE;
        bool operator==(const Shown&) const = default;
    };
    Shown m_shown;  // what the status line shows now
};

// Builds the game of `level` into `scene`; the state machine starts at once (INIT).
void BuildGameScene(engine::Scene& scene, int level);
// Steps frames until the fly-in is over and the first aim is awaited (a screenshot of the level
// "as the window shows it"); false when that did not happen within `maxFrames`.
bool RunUntilFirstAim(int maxFrames = 600);
