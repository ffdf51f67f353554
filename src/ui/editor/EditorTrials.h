#pragma once
// The automatic player's games on the level being edited, played in a copy of this process so
// the editor's window and state stay as they are while they run. Each game gets a fresh copy, as
// `--verify-levels` does, so every figure replays as `--autoplay --seed S` on the saved level.

#include <sys/types.h>

#include <string>

#include "game/bot/AutoPlayer.h"

class EditorTrials {
public:
    struct Figures {
        int played = 0;
        int cleared = 0;
        int failed = 0;  // games not played: the map was refused or the process died
    };

    ~EditorTrials();
    // Plays seeds 1..`seeds` of `level` (its map as the resources give it now, overrides included).
    bool Start(int level, int seeds, AutoPlayerSkill skill);
    // Reads what has come in without waiting; true once every game has reported.
    bool Poll();
    bool Running() const { return m_pid > 0; }
    const Figures& Result() const { return m_figures; }
    int Seeds() const { return m_seeds; }

    // One game in this process (the body of a copy): "CLEAR", "DIE" or "LIMIT", empty when refused.
    static std::string PlayOne(int level, int seed, const AutoPlayerSkill& skill);

private:
    void Take(const std::string& line);
    void Stop();

    pid_t m_pid = -1;
    int m_fd = -1;
    int m_seeds = 0;
    std::string m_partial;
    Figures m_figures;
};
