#include "game/balls/GameMoves.h"

namespace GameMoves {

engine::Sequence CallAfter(float seconds, std::function<void()> action) {
    co_await engine::WaitScaledSeconds(seconds);
    if (action) action();
}

}  // namespace GameMoves
