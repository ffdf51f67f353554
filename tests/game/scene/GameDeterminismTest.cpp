// A whole level replayed from its seed: every frame, the board's cells and every ball's position
// go into one hash. A change that alters play (a ball path, a break, a buff's turn) changes it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "BallStage.h"
#include "engine/res/Resources.h"
#include "game/bot/AutoPlayer.h"
#include "game/scene/GameScene.h"

namespace {

class FrameHash {
public:
    void Add(std::uint64_t v) {
        // FNV-1a over the eight bytes: order matters, and one flipped bit spreads.
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (v >> (i * 8)) & 0xffu;
            m_hash *= 0x100000001b3ull;
        }
    }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

void HashBoard(FrameHash& h) {
    for (int x = 0; x < ConstData::mapX; ++x) {
        for (int y = 0; y < ConstData::mapY; ++y) {
            GameTileData* t = Data::Play().board.Tile(x, y);
            if (t == nullptr) {
                h.Add(std::uint64_t{0});
                continue;
            }
            h.Add(static_cast<std::uint64_t>(t->kind) + 1);
            if (GameBrickData* b = t->AsBrick()) h.Add(static_cast<std::uint64_t>(b->hp));
            if (GameBuffData* b = t->AsBuff()) h.Add(static_cast<std::uint64_t>(b->type));
        }
    }
}

struct LevelRun {
    AutoplayResult result;
    std::uint64_t hash = 0;
    int frames = 0;
};

LevelRun PlayHashed(int level, std::uint64_t seed) {
    FrameHash h;
    int frames = 0;
    LevelRun run;
    run.result = PlayLevel(level, seed, 40, [&](GameSceneRoot& root, AutoPlayer&) {
        ++frames;
        h.Add(static_cast<std::uint64_t>(Data::Play().m_state));
        HashBoard(h);
        for (GameBallItem* b : root.balls->ShotBalls()) {
            const engine::Vec3 p = b->GetNode()->Position();
            h.Add(p.x);
            h.Add(p.y);
        }
    });
    run.hash = h.Value();
    run.frames = frames;
    return run;
}

class GameDeterminismTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
    }
};

// Level 18 has bricks, events and both random-turn buffs, and the player clears it in six shots.
constexpr int kLevel = 18;
constexpr std::uint64_t kSeed = 3;
constexpr std::uint64_t kExpectedHash = 11955086949919803349ull;

}  // namespace

TEST_F(GameDeterminismTest, AWholeLevelReplaysFrameForFrame) {
    const LevelRun a = PlayHashed(kLevel, kSeed);
    ASSERT_EQ(a.result.result, "CLEAR");
    EXPECT_EQ(a.result.shots, 6);
    std::printf("hash %llx over %d frames\n", static_cast<unsigned long long>(a.hash), a.frames);
    // Change this figure only for a change that is meant to alter play, and say so in the commit.
    EXPECT_EQ(a.hash, kExpectedHash);
}

TEST_F(GameDeterminismTest, TheHashSeesADifferentSeed) {
    const LevelRun a = PlayHashed(kLevel, kSeed);
    engine::Engine::Get().Reset();
    ResetBallFigures();
    const LevelRun b = PlayHashed(kLevel, kSeed + 1);
    EXPECT_NE(a.hash, b.hash);
}

TEST_F(GameDeterminismTest, ALevelPlayedAfterAnotherStartsFromItsSeedAlone) {
    // Level 19 has a turning buff too; its game leaves the turn wherever the last frame put it.
    const AutoplayResult before = PlayLevel(19, 1, 3);
    ASSERT_FALSE(before.result.empty());
    engine::Engine::Get().Reset();
    const LevelRun a = PlayHashed(kLevel, kSeed);
    EXPECT_EQ(a.hash, kExpectedHash);
}
