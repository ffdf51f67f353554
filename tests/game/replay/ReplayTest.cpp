// A replay recorded from the automatic player plays back to the same figures and the same board,
// frame by frame; a file of another format or with values out of range is refused with a reason.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "BallStage.h"
#include "engine/res/Resources.h"
#include "game/bot/AutoPlayer.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayer.h"
#include "game/scene/GameScene.h"

namespace {

// FNV-1a over the state, the board's cells and every shot ball's position, frame after frame.
struct BoardHash {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (i * 8)) & 0xffu;
            value *= 0x100000001b3ull;
        }
    }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void AddFrame(GameSceneRoot& root) {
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
};

class ReplayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
    }
};

std::string Line(const AutoplayResult& r) { return AutoplayJson(r, 0.0); }

}  // namespace

// Levels with recalls, lasers, random turns, cannons and large bricks; two seeds each.
TEST_F(ReplayTest, RecordedAutoplayPlaysBackToTheSameLineAndBoard) {
    const std::vector<int> levels = {1, 3, 14, 17, 18, 19, 29};
    for (int level : levels) {
        for (std::uint64_t seed : {1u, 4u}) {
            Replay replay;
            BoardHash recorded;
            const AutoplayResult played = PlayLevel(
                level, seed, 200, [&](GameSceneRoot& root, AutoPlayer&) { recorded.AddFrame(root); },
                AutoPlayerSkill::Expert(), &replay);
            ResetBallFigures();
            const auto loaded = Replay::FromJson(replay.ToJson(), nullptr);
            ASSERT_TRUE(loaded.has_value()) << "level " << level;
            BoardHash replayed;
            const AutoplayResult back = PlayReplay(*loaded, [&](GameSceneRoot& root) { replayed.AddFrame(root); });
            ResetBallFigures();
            EXPECT_EQ(Line(back), Line(played)) << "level " << level << " seed " << seed;
            EXPECT_EQ(replayed.value, recorded.value) << "level " << level << " seed " << seed;
            EXPECT_LT(replay.ToJson().size(), 2048u) << "level " << level;
        }
    }
}

TEST_F(ReplayTest, ARecordedFileRoundTripsExactly) {
    Replay r;
    r.level = 12;
    r.seed = 18446744073709551615ull;
    r.frames = 900;
    r.inputs = {{10, ReplayInputKind::Aim, 0.1f, -3.33333325f, 72, 0},
                {10, ReplayInputKind::Item, 0, 0, 0, 2},
                {400, ReplayInputKind::Recall},
                {420, ReplayInputKind::Undo}};
    const auto back = Replay::FromJson(r.ToJson(), nullptr);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->frames, 900);
    ASSERT_EQ(back->inputs.size(), 4u);
    EXPECT_EQ(back->inputs[0].y, -3.33333325f);
    EXPECT_EQ(back->inputs[1].frame, 10);
    EXPECT_EQ(back->inputs[1].item, 2);
    EXPECT_EQ(back->inputs[3].kind, ReplayInputKind::Undo);
    EXPECT_EQ(back->inputs[3].frame, 420);
}

TEST_F(ReplayTest, FilesOfAnotherFormatOrOutOfRangeAreRefusedWithAReason) {
    const std::string inputs = R"("inputs":[[5,"a",1.0,-3.0,72]])";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {R"({"format":2,"level":1,"seed":1,"frames":10,)" + inputs + "}", "format 2; this version plays format 1"},
        {R"({"level":1,"seed":1,"frames":10,)" + inputs + "}", "no format version"},
        {"[1,2,3]", "not a JSON object"},
        {"{\"format\":1,", "not a JSON object"},
        {R"({"format":1,"level":0,"seed":1,"frames":10,)" + inputs + "}", "no level"},
        {R"({"format":1,"level":1,"seed":-1,"frames":10,)" + inputs + "}", "no seed"},
        {R"({"format":1,"level":1,"seed":1,"frames":99999999,)" + inputs + "}", "no frame count"},
        {R"({"format":1,"level":1,"seed":1,"frames":4,)" + inputs + "}", "bad input at position 1"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"a",1e30,-3.0,72]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"a",1.0,-3.0,-1]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"i",9]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"x"]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[-5,"r"]]})", "bad input"},
        {std::string(Replay::kMaxFileBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::FromJson(c.text, &error).has_value()) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error << " / " << c.text.substr(0, 80);
    }
}
