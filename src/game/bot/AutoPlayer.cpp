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
#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kFrameSec = 1.0f / 60.0f;
constexpr float kTraceLength = 40.0f;
constexpr float kMinAngleDeg = 6.0f;
}  // namespace

float AutoPlayer::ScorePath(Vec2 start, Vec2 direction) const {
    auto& world = m_scene.physics->World();
    const auto mask = world.LayerBit("block") | world.LayerBit("wall") | world.LayerBit("end");
    const float radius = BallLook::Radius();
    float score = 0.0f;
    float left = kTraceLength;
    Vec2 p = start;
    Vec2 d = direction;
    for (int bounce = 0; bounce < m_skill.traceBounces && left > 0.05f; ++bounce) {
        const auto hit = world.CircleCast(p, radius, d, left, mask);
        if (!hit) break;
        const auto* collider = world.Collider(hit->collider);
        if (collider == nullptr || collider->layer == "end") break;
        if (collider->layer == "block" && hit->node != nullptr) {
            if (const auto* item = hit->node->GetBehaviour<GameBrickItem>(); item != nullptr && item->Brick()) {
                const GameBrickData* b = item->Brick();
                // Low bricks threaten the game; weak ones break soon.
                score += (1.0f + 0.35f * static_cast<float>(12 - b->posiY)) /
                         std::sqrt(static_cast<float>(std::max(1, b->hp)));
            }
        }
        left -= hit->distance;
        p = hit->centroid;
        d = (d - hit->normal * (2.0f * engine::Dot(d, hit->normal))).Normalized();
    }
    return score;
}

Vec3 AutoPlayer::ChooseTarget(Vec3 start) const {
    auto& rng = engine::Random::Game();
    float best = -1.0f;
    Vec2 bestDir{0, 1};
    const int candidates = std::max(1, m_skill.candidates);
    for (int i = 0; i < candidates; ++i) {
        const float t = (static_cast<float>(i) + rng.Value()) / static_cast<float>(candidates);
        const float deg = kMinAngleDeg + t * (180.0f - 2 * kMinAngleDeg);
        const Vec2 d{std::cos(deg * engine::kDegToRad), std::sin(deg * engine::kDegToRad)};
        const float s = ScorePath(start.XY(), d);
        if (s > best) {
            best = s;
            bestDir = d;
        }
    }
    if (m_skill.aimNoiseDeg > 0.0f) {
        const float deg =
            std::atan2(bestDir.y, bestDir.x) * engine::kRadToDeg + (2.0f * rng.Value() - 1.0f) * m_skill.aimNoiseDeg;
        const float clamped = std::clamp(deg, kMinAngleDeg, 180.0f - kMinAngleDeg);
        bestDir = {std::cos(clamped * engine::kDegToRad), std::sin(clamped * engine::kDegToRad)};
    }
    return start + Vec3{bestDir * 5.0f, 0};
}

void AutoPlayer::Shoot() {
    const Vec3 start = m_scene.balls->StartPosition();
    const Vec3 target = ChooseTarget(start);
    GameAim aim(m_scene.balls, nullptr, *m_scene.play);
    aim.OnPointDown(target);
    if (aim.OnPointUp(target)) {
        ++m_shots;
        m_shotSec = 0;
        m_recalled = false;
    }
}

void AutoPlayer::Tick(float dtSec) {
    if (Done()) return;
    const GAME_STATE state = m_scene.play->m_state;
    if (static_cast<int>(state) != m_lastState) {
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
            if (m_shots >= m_maxShots) {
                m_result = "LIMIT";
                return;
            }
            Shoot();
            return;
        case GAME_STATE::SHOT:
            m_shotSec += dtSec;
            if (m_shotSec > kRecallAfterSec && !m_recalled) {
                m_recalled = true;
                ++m_recalls;
                m_scene.game->RetrieveBall();
            }
            break;
        default:
            break;
    }
    if (m_stateSec > kStuckSec) {
        BF_LOG_ERROR("AutoPlayer: state %s did not move on in %.0f s", GameStateName(state), kStuckSec);
        m_result = "LIMIT";
        m_stuck = true;
    }
}

std::optional<AutoPlayerSkill> AutoPlayerSkill::Named(const std::string& name) {
    if (name == "expert") return Expert();
    if (name == "casual") return Casual();
    return std::nullopt;
}

AutoplayResult PlayLevel(int level, std::uint64_t seed, int maxShots,
                         const std::function<void(GameSceneRoot&, AutoPlayer&)>& perFrame, AutoPlayerSkill skill) {
    engine::Random::Game().Seed(seed);
    auto& scenes = engine::SceneManager::Get();
    scenes.Register("SceneGame", [level](engine::Scene& s) { BuildGameScene(s, level); });
    AutoplayResult r;
    r.level = level;
    if (!scenes.LoadSceneNow("SceneGame")) return r;
    GameSceneRoot* root = GameSceneRoot::Find(*scenes.Current());
    // A map that cannot be read leaves the game in INIT: nothing to play.
    if (root == nullptr || !root->play->isMapValid) return r;
    AutoPlayer player(*root, maxShots, skill);
    const double t0 = engine::Time::Get().time;
    while (!player.Done()) {
        engine::Engine::Get().StepFrame(kFrameSec);
        player.Tick(kFrameSec);
        if (perFrame) perFrame(*root, player);
    }
    r.result = player.Result();
    r.shots = player.Shots();
    r.score = root->play->score;
    r.bricksLeft = static_cast<int>(root->play->board.m_listMissionBrick.size());
    r.balls = GameBallManager::BallTotal(*root->play);
    r.simSeconds = engine::Time::Get().time - t0;
    if (r.result == "CLEAR") {
        r.stars = r.score < root->play->secondStarScore ? 1 : (r.score > root->play->maxStarScore ? 3 : 2);
    }
    return r;
}

std::string AutoplayJson(const AutoplayResult& r, double wallSeconds) {
    return engine::Format(
        "{\"level\":%d,\"result\":\"%s\",\"shots\":%d,\"score\":%d,\"stars\":%d,\"bricks_left\":%d,\"balls\":%d,"
        "\"sim_seconds\":%.2f,\"wall_seconds\":%.6f}",
        r.level, r.result.c_str(), r.shots, r.score, r.stars, r.bricksLeft, r.balls, r.simSeconds, wallSeconds);
}
