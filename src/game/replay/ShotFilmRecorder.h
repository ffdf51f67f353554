#pragma once
// Films one game as it is played: call BeforeBuild as its scene is built, Begin after the frame it
// was built in, and AfterFrame after every frame stepped on it. A game that takes an input the film
// cannot hold (a continue, a video's extra balls, a gift, a theme change, ...) is marked so.

#include <memory>

#include "engine/core/Event.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ShotFilm.h"

class GameSceneRoot;

class ShotFilmRecorder {
public:
    // Keeps the generator before the scene draws from it.
    void BeforeBuild();
    void Begin(GameSceneRoot& root);
    // Reads what the frame just stepped was given from the engine's clock.
    void AfterFrame();
    // The game took an input the film cannot hold.
    void MarkUnwatchable(const std::string& why);
    // Stops filming a game whose scene still stands (its end screen is up); the film stays.
    void Stop();
    // Stops filming a game whose scene is gone.
    void Abandon();
    bool Recording() const { return m_root != nullptr; }
    const GameSceneRoot* Root() const { return m_root; }
    // The film so far.
    ShotFilm Film() const;

private:
    void CheckInputs();
    void CheckPlay();

    ShotFilm m_film;
    std::unique_ptr<ReplayRecorder> m_inputs;
    GameSceneRoot* m_root = nullptr;
    std::uint64_t m_lastHash = 0;
    std::size_t m_seenInputs = 0;
    bool m_ended = false;
    engine::Subscription m_themeSub;
};
