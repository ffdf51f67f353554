#pragma once
// A delayed call as a sequence, for the short show-then-hide effects of the ball side.

#include <functional>

#include "engine/sequence/Sequence.h"

namespace GameMoves {

// Calls `action` after `seconds` of scaled time.
engine::Sequence CallAfter(float seconds, std::function<void()> action);

}  // namespace GameMoves
