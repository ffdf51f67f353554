#pragma once
// The automatic player: aims each shot as its skill says (the expert's search over traced paths, a
// person reading the aim guide, or random angles) and recalls a shot that runs too long, as a
// player would press recall when the hint shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Vec.h"
#include "game/bot/PersonAim.h"
#include "game/bot/ShotChooser.h"
#include "game/replay/PlayResult.h"

class GameSceneRoot;
struct Replay;

class AutoPlayer {
public:
    // The recall hint shows 15 s into a shot (5 s to the speed-up, 10 s more); the player takes it.
    static constexpr float kRecallAfterSec = 15.0f;
    // A state that does not move on for this long ends the game as LIMIT (nothing should wait so long).
    static constexpr float kStuckSec = 120.0f;

    AutoPlayer(GameSceneRoot& scene, int maxShots, AutoPlayerSkill skill = {})
        : m_scene(scene), m_maxShots(maxShots), m_skill(skill) {}

    // Plays one frame's decisions; call once after every engine frame.
    void Tick(float dtSec);
    bool Done() const { return !m_result.empty(); }
    const std::string& Result() const { return m_result; }
    int Shots() const { return m_shots; }
    // Seconds the current shot has been in flight (0 outside a shot).
    float ShotSeconds() const { return m_shotSec; }
    // Shots that ran past the recall time and were called back; states that never moved on.
    int Recalls() const { return m_recalls; }
    bool Stuck() const { return m_stuck; }
    // Writes every input into `replay` (its frames and the aims' draws) from the next Tick on.
    void Record(Replay* replay) { m_record = replay; }
    // Called when a shot ends (the board is ready again), with its flight time in seconds.
    std::function<void(float)> onShotEnd;

    // The aim point for the next shot from the launch point `start`.
    engine::Vec3 ChooseTarget(engine::Vec3 start) const;
    // How good the path of a first ball along `direction` from `start` looks.
    float ScorePath(engine::Vec2 start, engine::Vec2 direction) const;

private:
    void Shoot();
    // What a person reads off the board before aiming.
    BoardSight Sight() const;
    // Values one aim draws from the game's generator (a replay skips as many).
    int DrawsPerAim() const;

    GameSceneRoot& m_scene;
    int m_maxShots = 0;
    AutoPlayerSkill m_skill;
    int m_shots = 0;
    float m_shotSec = 0;
    float m_stateSec = 0;
    int m_lastState = -1;
    bool m_recalled = false;
    int m_recalls = 0;
    bool m_stuck = false;
    std::string m_result;
    Replay* m_record = nullptr;
    int m_frame = 0;
};

// Plays `level` headless in a fresh game scene with the game generator seeded by `seed`;
// `perFrame` (may be empty) runs after every frame.
AutoplayResult PlayLevel(int level, std::uint64_t seed, int maxShots,
                         const std::function<void(GameSceneRoot&, AutoPlayer&)>& perFrame = {},
                         AutoPlayerSkill skill = {}, Replay* record = nullptr);
// The one JSON line of the command line contract, without the wall time.
std::string AutoplayJson(const AutoplayResult& r, double wallSeconds);
