/*
 * Plays levels without a person. PlayLevel seeds the game's generator, loads the scene and then
 * alternates one engine frame with one Tick until a result is set. Tick follows the game state: it
 * shoots when the board awaits an aim, recalls a long shot and ends on a clear, a loss or a limit.
 * With a recorder attached, each input is stored with its frame number and each aim with its count
 * of random draws, so the order of draws and inputs must stay fixed.
 */
#include "game/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/GameAim.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GamePhysicsHost.h"
#include "game/board/GameBrickItem.h"
#include "game/board/GameBuffItem.h"
#include "game/bot/PersonAim.h"
#include "game/level/IngameData.h"
#include "game/replay/Replay.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

using engine::Vec2;
using engine::Vec3;

namespace {

bool IsExtraBall(BUFF_TYPE t) {
    switch (t) {
        case BUFF_TYPE::ADD_BALL_1:
        case BUFF_TYPE::ADD_BALL_2:
        case BUFF_TYPE::ADD_BALL_3:
        case BUFF_TYPE::ADD_BALL_4:
        case BUFF_TYPE::ADD_BALL_5:
            return true;
        default:
            return false;
    }
}

}  // namespace

float AutoPlayer::ScorePath(Vec2 start, Vec2 direction) const {
    return ShotChooser::ScorePath(m_scene.physics->World(), m_skill, start, direction);
}

// Counts the balls and collects the positions of extra-ball buffs; a buff without a scene object
// has no position to read and is left out.
BoardSight AutoPlayer::Sight() const {
    BoardSight sight;
    sight.balls = GameBallManager::BallTotal(*m_scene.play);
    const Board& board = m_scene.play->board;
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            const GameTileData* t = board.Tile(x, y);
            if (t == nullptr || t->kind != TILE_KIND::Buff) continue;
            const auto* buff = static_cast<const GameBuffData*>(t);
            if (buff->buffItem != nullptr && IsExtraBall(buff->type)) {
                sight.pickups.push_back(buff->buffItem->GetNode()->Position().XY());
            }
        }
    }
    return sight;
}

Vec3 AutoPlayer::ChooseTarget(Vec3 start) const {
    auto& world = m_scene.physics->World();
    // This is the game's own generator, not a copy, so choosing an aim moves it on for everything
    // drawn later. DrawsPerAim has to report exactly how far.
    auto& rng = engine::Random::Game();
    const Vec2 d = m_skill.style == AimStyle::Person
                       ? PersonAim::ChooseDirection(world, m_skill, start.XY(), Sight(), rng)
                       : ShotChooser::ChooseDirection(world, m_skill, start.XY(), rng);
    return start + Vec3{d * 5.0f, 0};
}

int AutoPlayer::DrawsPerAim() const {
    switch (m_skill.style) {
        case AimStyle::Person:
            return PersonAim::kDraws;
        case AimStyle::Random:
            return 1;
        case AimStyle::Search:
            break;
    }
    // A search draws once per candidate, at least one, and once more for the aim noise: 40
    // candidates with noise make 41. Change this together with the draws in
    // ShotChooser::ChooseDirection.
    return std::max(1, m_skill.candidates) + (m_skill.aimNoiseDeg > 0.0f ? 1 : 0);
}

void AutoPlayer::Shoot() {
    // The golden aim costs nothing; a strong player has it on before the first aim.
    if (m_skill.goldenAim && !m_scene.play->enableGoldenAim) {
        // The item goes into the record before the aim of the same frame, matching the order in
        // which they are applied.
        if (m_record != nullptr) {
            m_record->inputs.push_back(
                {m_frame, ReplayInputKind::Item, 0, 0, 0, static_cast<int>(ITEM_TYPE::GOLDEN_AIM)});
        }
        m_scene.game->UseItem(ITEM_TYPE::GOLDEN_AIM);
    }
    const Vec3 start = m_scene.balls->StartPosition();
    const Vec3 target = ChooseTarget(start);
    // Recorded before the release is known to fire, because ChooseTarget has already drawn from
    // the generator either way.
    if (m_record != nullptr) {
        m_record->inputs.push_back({m_frame, ReplayInputKind::Aim, target.x, target.y, DrawsPerAim(), 0});
    }
    GameAim aim(m_scene.balls, nullptr, *m_scene.play);
    aim.OnPointDown(target);
    // Only a release that is accepted counts as a shot and resets the recall timer and flag;
    // otherwise the next Tick tries again if the state still awaits an aim.
    if (aim.OnPointUp(target)) {
        ++m_shots;
        m_shotSec = 0;
        m_recalled = false;
    }
}

void AutoPlayer::Tick(float dtSec) {
    if (Done()) return;
    // Counted before any decision, so the first Tick records its inputs as frame 1.
    ++m_frame;
    if (m_record != nullptr) m_record->frames = m_frame;
    const GAME_STATE state = m_scene.play->m_state;
    if (static_cast<int>(state) != m_lastState) {
        // m_lastState is -1 until the first Tick, which keeps a level that opens in READY from
        // reporting a shot end. m_shotSec still holds the finished shot's time, as only Shoot
        // clears it.
        if (state == GAME_STATE::READY && m_lastState >= 0 && onShotEnd) onShotEnd(m_shotSec);
        m_lastState = static_cast<int>(state);
        m_stateSec = 0;
    }
    m_stateSec += dtSec;
    switch (state) {
        case GAME_STATE::CLEAR:
            m_result = "CLEAR";
            return;
        case GAME_STATE::DIE:
            m_result = "DIE";
            return;
        case GAME_STATE::READY:
        case GAME_STATE::FIRST:
            // The limit is checked only when a new aim is due, so the last allowed shot plays out
            // and can still clear the level.
            if (m_shots >= m_maxShots) {
                m_result = "LIMIT";
                return;
            }
            Shoot();
            return;
        case GAME_STATE::SHOT:
            m_shotSec += dtSec;
            // The flag limits the recall to one per shot, though the timer stays above the
            // threshold on the frames that follow.
            if (m_shotSec > kRecallAfterSec && !m_recalled) {
                m_recalled = true;
                ++m_recalls;
                if (m_record != nullptr) m_record->inputs.push_back({m_frame, ReplayInputKind::Recall});
                m_scene.game->RetrieveBall();
            }
            break;
        default:
            break;
    }
    // Reached in SHOT and the in-between states, since the other cases return. m_stateSec restarts
    // at each change of state, so this measures a single state and not the whole game.
    if (m_stateSec > kStuckSec) {
        BF_LOG_ERROR("AutoPlayer: state %s did not move on in %.0f s", GameStateName(state), kStuckSec);
        m_result = "LIMIT";
        m_stuck = true;
    }
}

AutoplayResult PlayLevel(int level, std::uint64_t seed, int maxShots,
                         const std::function<void(GameSceneRoot&, AutoPlayer&)>& perFrame, AutoPlayerSkill skill,
                         Replay* record) {
    // Seeded before the scene is built, so that random draws made during loading also repeat for
    // the same seed.
    engine::Random::Game().Seed(seed);
    auto& scenes = engine::SceneManager::Get();
    // The level is captured by value because the registered builder can outlive this call.
    scenes.Register("SceneGame", [level](engine::Scene& s) { BuildGameScene(s, level); });
    AutoplayResult r;
    r.level = level;
    if (!scenes.LoadSceneNow("SceneGame")) return r;
    GameSceneRoot* root = GameSceneRoot::Find(*scenes.Current());
    // A map that cannot be read leaves the game in INIT: nothing to play.
    if (root == nullptr || !root->play->isMapValid) return r;
    AutoPlayer player(*root, maxShots, skill);
    // The record is emptied first, so a reused object keeps no old inputs, and it is attached
    // before the first Tick so that no input is missed.
    if (record != nullptr) {
        *record = Replay{};
        record->level = level;
        record->seed = seed;
        player.Record(record);
    }
    const double t0 = engine::Time::Get().time;
    while (!player.Done()) {
        // The engine steps first, so Tick sees the new state and its input takes effect from the
        // next step. perFrame also runs after the Tick that ends the game.
        engine::Engine::Get().StepFrame(Replay::kFrameSec);
        player.Tick(Replay::kFrameSec);
        if (perFrame) perFrame(*root, player);
    }
    AutoplayResult out = ResultOf(*root, player.Result(), player.Shots(), engine::Time::Get().time - t0);
    out.level = level;
    return out;
}

std::string AutoplayJson(const AutoplayResult& r, double wallSeconds) {
    // The result text is inserted without escaping, so it must hold no quotes or backslashes;
    // CLEAR, DIE and LIMIT meet that.
    return engine::Format(
        "{\"level\":%d,\"result\":\"%s\",\"shots\":%d,\"score\":%d,\"stars\":%d,\"bricks_left\":%d,\"balls\":%d,"
        "\"sim_seconds\":%.2f,\"wall_seconds\":%.6f}",
        r.level, r.result.c_str(), r.shots, r.score, r.stars, r.bricksLeft, r.balls, r.simSeconds, wallSeconds);
}
