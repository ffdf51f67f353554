#include "game/replay/BoardHash.h"

#include "engine/core/StdCompat.h"
#include "engine/scene/Node.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"

void BoardHash::Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        m_value ^= (v >> (i * 8)) & 0xffu;
        m_value *= 0x100000001b3ull;
    }
}

void BoardHash::Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }

void BoardHash::AddFrame(const GameSceneRoot& root) {
    Add(static_cast<std::uint64_t>(root.play->m_state));
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* t = root.play->board.Tile(x, y);
            Add(t == nullptr ? std::uint64_t{0} : static_cast<std::uint64_t>(t->kind) + 1);
            if (t != nullptr && t->AsBrick() != nullptr) Add(static_cast<std::uint64_t>(t->AsBrick()->hp));
        }
    }
    for (GameBallItem* b : root.balls->ShotBalls()) {
        Add(b->GetNode()->Position().x);
        Add(b->GetNode()->Position().y);
    }
}

std::uint64_t BoardHash::Of(const GameSceneRoot& root) {
    BoardHash h;
    h.AddFrame(root);
    return h.Value();
}
