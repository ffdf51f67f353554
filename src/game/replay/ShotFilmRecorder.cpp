#include "game/replay/ShotFilmRecorder.h"

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "game/level/IngameData.h"
#include "game/replay/BoardHash.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

void ShotFilmRecorder::BeforeBuild() {
    // The scene filmed so far is gone by now.
    Abandon();
    m_film = ShotFilm();
    m_film.generator = engine::Random::Game();
}

void ShotFilmRecorder::Begin(GameSceneRoot& root) {
    m_root = &root;
    m_ended = false;
    m_seenInputs = 0;
    m_film.accumulatorSec = engine::Engine::Get().Accumulator();
    m_inputs = std::make_unique<ReplayRecorder>(root.play->level, 0);
    root.game->RecordInto(m_inputs.get());
    m_lastHash = BoardHash::Of(root);
    // The board's look is not in the film: the film would show another one.
    m_themeSub = engine::Subscription(Controller::Ingame::m_eventChangeBrick,
                                      [this] { MarkUnwatchable("the brick theme changed"); });
}

void ShotFilmRecorder::AfterFrame() {
    if (m_root == nullptr) return;
    const engine::Time& t = engine::Time::Get();
    // The scale the frame began with, from what it stepped: a pause asked for during the frame
    // (or between frames) only counts from the next one. The game's scales are 0 and 1, exact here.
    const float realSec = t.unscaledDeltaTime;
    const float timeScale = realSec > 0.0f ? t.deltaTime / realSec : t.timeScale;
    if (m_film.frames.size() >= static_cast<std::size_t>(Replay::kMaxFrames)) {
        MarkUnwatchable("longer than a film holds");
        Stop();
        return;
    }
    m_inputs->EndFrame();
    m_film.frames.push_back({realSec, timeScale});
    CheckInputs();
    m_lastHash = BoardHash::Of(*m_root);
    CheckPlay();
}

// An aim given since the last frame was given on the board of the frame before.
void ShotFilmRecorder::CheckInputs() {
    const auto& inputs = m_inputs->Recorded().inputs;
    for (; m_seenInputs < inputs.size(); ++m_seenInputs) {
        const ReplayInput& in = inputs[m_seenInputs];
        if (in.kind == ReplayInputKind::Aim) m_film.shotHashes.push_back(m_lastHash);
        if (in.kind == ReplayInputKind::Splash && in.item != 0) MarkUnwatchable("a video paid for the splash");
    }
}

void ShotFilmRecorder::CheckPlay() {
    const Data::LevelInPlay& play = *m_root->play;
    if (play.enableAddBallWithAds) MarkUnwatchable("a video gave extra balls");
    if (play.continueGemCount > 0 || !play.isEnableContinueAds) MarkUnwatchable("the game was continued");
    if (play.giftCount > 0) MarkUnwatchable("a gift was opened");
    const bool ended = play.m_state == GAME_STATE::CLEAR || play.m_state == GAME_STATE::DIE;
    if (ended && !m_ended) {
        m_film.endFrame = static_cast<int>(m_film.frames.size());
        m_film.endHash = m_lastHash;
        m_film.endState = play.m_state;
    }
    m_ended = ended;
}

void ShotFilmRecorder::MarkUnwatchable(const std::string& why) {
    if (m_film.unwatchable.empty()) m_film.unwatchable = why;
}

void ShotFilmRecorder::Stop() {
    if (m_root != nullptr) m_root->game->RecordInto(nullptr);
    Abandon();
}

void ShotFilmRecorder::Abandon() {
    if (m_root == nullptr) return;
    m_film.play = m_inputs->Recorded();
    m_root = nullptr;
    m_themeSub.Reset();
}

ShotFilm ShotFilmRecorder::Film() const {
    ShotFilm film = m_film;
    if (m_root != nullptr) film.play = m_inputs->Recorded();
    return film;
}
