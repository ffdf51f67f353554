#include "app/WindowReplay.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Time.h"
#include "engine/app/WindowApp.h"
#include "engine/core/Random.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/IngameScene.h"
#include "ui/shell/SceneGame.h"

namespace brickfall {

namespace {

bool Ended(const GameSceneRoot& root) {
    return root.play->m_state == GAME_STATE::CLEAR || root.play->m_state == GAME_STATE::DIE;
}
}  // namespace

bool WindowReplay::Load(const CommandLine& options, std::string* error) {
    m_recordPath = options.record;
    m_seed = options.seed.value_or(kDefaultSeed);
    if (options.replay.empty()) return true;
    m_replayPath = options.replay;
    std::string why;
    m_replay = Replay::Load(options.replay, &why);
    if (!m_replay) *error = "replay " + options.replay + " " + why;
    if (m_replay) m_seed = m_replay->seed;
    return m_replay.has_value();
}

std::optional<int> WindowReplay::Level() const {
    if (m_replay) return m_replay->level;
    return std::nullopt;
}

void WindowReplay::Attach(engine::WindowApp& app) {
    if (!Active()) return;
    if (m_replay) SetNextGameLevel(m_replay->level);
    // The game's generator starts from the seed at the moment the scene is built, as headless.
    const std::uint64_t seed = m_seed;
    engine::SceneManager::Get().Register(SceneGame::kSceneName, [seed](engine::Scene& scene) {
        engine::Random::Game().Seed(seed);
        BuildSceneGame(scene);
    });
    app.StepFixedFrames(Replay::kFrameSec);
    app.AddAfterStep([this, &app] { AfterFrame(app); });
    m_started = std::chrono::steady_clock::now();
}

void WindowReplay::Begin(GameSceneRoot& root) {
    m_root = &root;
    m_simStartSec = engine::Time::Get().time;
    if (m_replay) {
        m_playback = std::make_unique<ReplayPlayback>(*m_replay);
        // The film plays alone: a touch on the board would change the game it shows.
        if (root.touch != nullptr) root.touch->SetEvent({}, {}, {});
        SkipTutorials();
        return;
    }
    m_recorder = std::make_unique<ReplayRecorder>(root.play->level, m_seed);
    root.game->RecordInto(m_recorder.get());
}

// Whoever recorded the film dismissed the tutorials with taps a replay does not hold; shown now,
// they would cover the board to the end. Headless play never shows them either.
void WindowReplay::SkipTutorials() {
    if (m_tutorialsSkipped) return;
    m_tutorialsSkipped = true;
    auto& meta = IngameMeta::Get();
    meta.openPopup = [open = meta.openPopup](const PopupRequest& request) {
        for (const char* tutorial : {"ItemTutorial", "SplashTutorial", "FocusTutorial"}) {
            if (request.name == tutorial) {
                if (request.onClose) request.onClose();
                return;
            }
        }
        open(request);
    };
}

void WindowReplay::AfterFrame(engine::WindowApp& app) {
    if (m_ended) return;
    engine::Scene* scene = engine::SceneManager::Get().Current();
    GameSceneRoot* root = scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
    if (m_root == nullptr) {
        // The scene was built at the end of this frame: its first frame is the next one.
        if (root != nullptr && root->play->isMapValid) Begin(*root);
        m_scene = scene;
        return;
    }
    if (scene != m_scene || root != m_root) {
        // The level was left (or restarted) before the end: a recording keeps what was played.
        m_root = nullptr;
        if (m_recorder) SaveRecording();
        if (m_playback) m_code = 1;
        m_ended = true;
        return;
    }
    if (m_recorder) {
        m_recorder->EndFrame();
        if (Ended(*m_root)) {
            PrintRecordedLine();
            SaveRecording();
            m_ended = true;
        }
        return;
    }
    if (m_playback->AfterFrame(*m_root)) return;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    const AutoplayResult r = m_playback->Result(*m_root, engine::Time::Get().time - m_simStartSec);
    std::printf("%s\n", AutoplayJson(r, wall).c_str());
    std::fflush(stdout);
    m_ended = true;
    app.RequestQuit();
}

// The line the recording plays back to, so the two can be held side by side.
void WindowReplay::PrintRecordedLine() const {
    const auto& inputs = m_recorder->Recorded().inputs;
    const int shots = static_cast<int>(std::count_if(
        inputs.begin(), inputs.end(), [](const ReplayInput& in) { return in.kind == ReplayInputKind::Aim; }));
    const char* result = m_root->play->m_state == GAME_STATE::CLEAR ? "CLEAR" : "DIE";
    AutoplayResult r = ResultOf(*m_root, result, shots, engine::Time::Get().time - m_simStartSec);
    r.level = m_root->play->level;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    std::printf("%s\n", AutoplayJson(r, wall).c_str());
    std::fflush(stdout);
}

bool WindowReplay::SaveRecording() {
    if (!m_recorder) return true;
    if (m_root != nullptr) m_root->game->RecordInto(nullptr);
    const bool saved = m_recorder->Recorded().Save(m_recordPath);
    if (!saved) {
        std::fprintf(stderr, "brickfall: the replay could not be written to %s: %s\n", m_recordPath.c_str(),
                     engine::AtomicFile::LastError().c_str());
    }
    m_recorder.reset();
    return saved;
}

bool WindowReplay::Finish() {
    if (m_recorder && !m_ended) return SaveRecording();
    if (m_playback && !m_ended) m_code = 1;
    return true;
}

}  // namespace brickfall
