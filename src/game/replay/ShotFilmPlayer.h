#pragma once
// Plays a film back on a fresh scene of its level: the generator it was built with, then each
// frame with its real seconds and time scale and the inputs that fell on it. Before each shot and
// at the end the board must hash as it did; a board that does not ends the film (Diverged).

#include "game/replay/ShotFilm.h"

class GameSceneRoot;

class ShotFilmPlayer {
public:
    // After the game's end the film goes on while the recording does, for up to this long: the
    // balls come home and the clear's effects play before the result comes back.
    static constexpr float kTailSec = 2.0f;

    explicit ShotFilmPlayer(ShotFilm film);

    // Just before the film's scene is built.
    void BeforeBuild() const;
    // After the frame the film's scene was built in, before its first frame.
    void Begin(GameSceneRoot& root);
    // Steps the next frame and gives its inputs; false once the film is over.
    bool Step();
    bool Over() const { return m_diverged || m_frame >= m_lastFrame; }
    // The board was not the recorded one (before a shot, or at the end).
    bool Diverged() const { return m_diverged; }
    int Frame() const { return m_frame; }
    bool BeforeLastShot() const { return m_frame < m_film.LastShotFrame(); }
    // Real seconds of the next frame (0 once over).
    float NextFrameSec() const;
    const ShotFilm& Film() const { return m_film; }

private:
    void GiveInputs();

    ShotFilm m_film;
    GameSceneRoot* m_root = nullptr;
    int m_frame = 0;
    int m_lastFrame = 0;
    std::size_t m_next = 0;
    std::size_t m_shot = 0;
    bool m_diverged = false;
};
