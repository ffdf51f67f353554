#include "game/replay/ShotFilmPlayer.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "game/aim/TouchManager.h"
#include "game/replay/BoardHash.h"
#include "game/replay/ReplayPlayer.h"
#include "game/scene/GameScene.h"

ShotFilmPlayer::ShotFilmPlayer(ShotFilm film) : m_film(std::move(film)) {
    const int frames = static_cast<int>(m_film.frames.size());
    m_lastFrame = std::min(m_film.endFrame, frames);
    float tailSec = 0.0f;
    while (m_lastFrame < frames && tailSec < kTailSec)
        tailSec += m_film.frames[static_cast<std::size_t>(m_lastFrame++)].realSec;
}

void ShotFilmPlayer::BeforeBuild() const { engine::Random::Game() = m_film.generator; }

void ShotFilmPlayer::Begin(GameSceneRoot& root) {
    m_root = &root;
    // The film plays alone: a touch on the board would change the game it shows.
    if (root.touch != nullptr) root.touch->SetEvent({}, {}, {});
    engine::Engine::Get().SetAccumulator(m_film.accumulatorSec);
    GiveInputs();
}

bool ShotFilmPlayer::Step() {
    if (m_root == nullptr || Over()) return false;
    const ShotFilmFrame& f = m_film.frames[static_cast<std::size_t>(m_frame)];
    engine::Time::Get().timeScale = f.timeScale;
    engine::Engine::Get().StepFrame(f.realSec);
    ++m_frame;
    GiveInputs();
    if (!m_diverged && m_frame == m_film.endFrame && BoardHash::Of(*m_root) != m_film.endHash) m_diverged = true;
    return !Over();
}

// The inputs given after the frames stepped so far; an aim only on the board it was given on.
void ShotFilmPlayer::GiveInputs() {
    const auto& inputs = m_film.play.inputs;
    while (!m_diverged && m_next < inputs.size() && inputs[m_next].frame <= m_frame) {
        const ReplayInput& in = inputs[m_next];
        if (in.kind == ReplayInputKind::Aim) {
            if (m_shot >= m_film.shotHashes.size() || BoardHash::Of(*m_root) != m_film.shotHashes[m_shot]) {
                m_diverged = true;
                return;
            }
            ++m_shot;
        }
        ApplyReplayInput(*m_root, in);
        ++m_next;
    }
}

float ShotFilmPlayer::NextFrameSec() const {
    return Over() ? 0.0f : m_film.frames[static_cast<std::size_t>(m_frame)].realSec;
}
