#include "game/replay/ReplayPlayer.h"

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/GameAim.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

namespace {}  // namespace

bool ApplyReplayInput(GameSceneRoot& root, const ReplayInput& input) {
    switch (input.kind) {
        case ReplayInputKind::Aim: {
            // The values the aiming player drew are part of the game's random stream.
            for (int i = 0; i < input.draws; ++i) engine::Random::Game().Value();
            const engine::Vec3 target{input.x, input.y, root.balls->StartPosition().z};
            GameAim aim(root.balls, nullptr, *root.play);
            aim.OnPointDown(target);
            return aim.OnPointUp(target);
        }
        case ReplayInputKind::Item:
            root.game->UseItem(static_cast<ITEM_TYPE>(input.item));
            return false;
        case ReplayInputKind::Recall:
            root.game->RetrieveBall();
            return false;
        case ReplayInputKind::Undo:
            root.game->RestoreStage();
            return false;
        case ReplayInputKind::Splash:
            root.game->UseSplash(input.item != 0);
            return false;
    }
    return false;
}

bool ReplayPlayback::AfterFrame(GameSceneRoot& root) {
    if (Done()) return false;
    ++m_frame;
    while (m_next < m_replay.inputs.size() && m_replay.inputs[m_next].frame <= m_frame) {
        if (ApplyReplayInput(root, m_replay.inputs[m_next])) ++m_shots;
        ++m_next;
    }
    return !Done();
}

AutoplayResult ReplayPlayback::Result(GameSceneRoot& root, double simSeconds) const {
    const GAME_STATE end = root.play->m_state;
    const char* result = end == GAME_STATE::CLEAR ? "CLEAR" : end == GAME_STATE::DIE ? "DIE" : "LIMIT";
    AutoplayResult out = ResultOf(root, result, m_shots, simSeconds);
    out.level = m_replay.level;
    return out;
}

AutoplayResult PlayReplay(const Replay& replay, const std::function<void(GameSceneRoot&)>& perFrame) {
    engine::Random::Game().Seed(replay.seed);
    auto& scenes = engine::SceneManager::Get();
    const int level = replay.level;
    scenes.Register("SceneGame", [level](engine::Scene& s) { BuildGameScene(s, level); });
    AutoplayResult r;
    r.level = level;
    if (!scenes.LoadSceneNow("SceneGame")) return r;
    GameSceneRoot* root = GameSceneRoot::Find(*scenes.Current());
    if (root == nullptr || !root->play->isMapValid) return r;
    const double t0 = engine::Time::Get().time;
    ReplayPlayback playback(replay);
    while (!playback.Done()) {
        engine::Engine::Get().StepFrame(Replay::kFrameSec);
        playback.AfterFrame(*root);
        if (perFrame) perFrame(*root);
    }
    return playback.Result(*root, engine::Time::Get().time - t0);
}
