#pragma once
// Plays a replay back headless: the level from its seed, each input on the frame it fell on, in
// the place of the frame where the automatic player or the touch handlers gave it.

#include <functional>

#include "game/replay/PlayResult.h"
#include "game/replay/Replay.h"

class GameSceneRoot;

// The figures the recorded play ended with (result CLEAR, DIE, or LIMIT when it stopped before
// either); an empty result when the level has no playable map. `perFrame` runs after every frame.
AutoplayResult PlayReplay(const Replay& replay, const std::function<void(GameSceneRoot&)>& perFrame = {});
// Feeds a replay to a game that is stepped elsewhere (headless, or the window's frame loop): after
// every frame it gives the inputs that fell on it. The game must have been built from the replay's
// seed and level, with no frame stepped yet.
class ReplayPlayback {
public:
    explicit ReplayPlayback(const Replay& replay) : m_replay(replay) {}
    // Call once after each frame stepped; false once the recorded frames are all played.
    bool AfterFrame(GameSceneRoot& root);
    bool Done() const { return m_frame >= m_replay.frames; }
    int Shots() const { return m_shots; }
    // The figures the play stands at, with the result the state gives (CLEAR, DIE, else LIMIT).
    AutoplayResult Result(GameSceneRoot& root, double simSeconds) const;

private:
    const Replay& m_replay;
    int m_frame = 0;
    int m_shots = 0;
    std::size_t m_next = 0;
};

// Gives one input to the game of `root`; returns true when it launched a shot.
bool ApplyReplayInput(GameSceneRoot& root, const ReplayInput& input);
