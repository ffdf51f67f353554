#include "game/replay/ReplayRecorder.h"

ReplayRecorder::ReplayRecorder(int level, std::uint64_t seed) {
    m_replay.level = level;
    m_replay.seed = seed;
}

void ReplayRecorder::Add(ReplayInput input) {
    // A file past the reader's limits would be refused when played: keep what it can read.
    if (m_replay.inputs.size() >= Replay::kMaxInputs) return;
    input.frame = m_replay.frames;
    m_replay.inputs.push_back(input);
}

// A person's aim draws nothing from the game's generator, unlike the automatic player's.
void ReplayRecorder::Aim(engine::Vec3 target) { Add({0, ReplayInputKind::Aim, target.x, target.y, 0, 0}); }

void ReplayRecorder::Item(ITEM_TYPE type) { Add({0, ReplayInputKind::Item, 0, 0, 0, static_cast<int>(type)}); }

void ReplayRecorder::Recall() { Add({0, ReplayInputKind::Recall}); }

void ReplayRecorder::Undo() { Add({0, ReplayInputKind::Undo}); }

void ReplayRecorder::Splash(bool isAds) { Add({0, ReplayInputKind::Splash, 0, 0, 0, isAds ? 1 : 0}); }
