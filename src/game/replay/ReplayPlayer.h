#pragma once
// Plays a replay back headless: the level from its seed, each input on the frame it fell on, in
// the place of the frame where the automatic player or the touch handlers gave it.

#include <functional>

#include "game/bot/AutoPlayer.h"
#include "game/replay/Replay.h"

class GameSceneRoot;

// The figures the recorded play ended with (result CLEAR, DIE, or LIMIT when it stopped before
// either); an empty result when the level has no playable map. `perFrame` runs after every frame.
AutoplayResult PlayReplay(const Replay& replay, const std::function<void(GameSceneRoot&)>& perFrame = {});
// Gives one input to the game of `root`; returns true when it launched a shot.
bool ApplyReplayInput(GameSceneRoot& root, const ReplayInput& input);
