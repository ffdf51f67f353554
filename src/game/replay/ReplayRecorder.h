#pragma once
// Writes a person's play into a replay: each input the touch and the buttons give the game, on the
// number of frames stepped before it, so playing the file back gives the same game.

#include <cstdint>

#include "engine/core/Vec.h"
#include "game/content/GameTypes.h"
#include "game/replay/Replay.h"
#include "game/scene/GameInputRecorder.h"

class ReplayRecorder : public GameInputRecorder {
public:
    ReplayRecorder(int level, std::uint64_t seed);

    // Called once after every frame the game steps; inputs before the next call fall on this count.
    void EndFrame() { ++m_replay.frames; }
    // GameInputRecorder
    void Aim(engine::Vec3 target) override;
    void Item(ITEM_TYPE type) override;
    void Recall() override;
    void Undo() override;
    void Splash(bool isAds) override;

    const Replay& Recorded() const { return m_replay; }

private:
    void Add(ReplayInput input);

    Replay m_replay;
};
