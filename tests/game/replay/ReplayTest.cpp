// A replay recorded from the automatic player plays back to the same figures and the same board,
// frame by frame; a file of another format or with values out of range is refused with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "BallStage.h"
#include "ScriptedPerson.h"
#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameMeta.h"
#include "game/replay/BoardHash.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

namespace {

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
            EXPECT_EQ(replayed.Value(), recorded.Value()) << "level " << level << " seed " << seed;
            EXPECT_LT(replay.ToJson().size(), 2048u) << "level " << level;
        }
    }
}

// The people and the random player draw their own counts of values and the strong one switches
// the golden aim on: a replay must skip exactly those draws and take the same item.
TEST_F(ReplayTest, EveryPlayerPlaysBackToTheSameBoard) {
    const std::pair<const char*, int> cases[] = {{"new", 14}, {"median", 18}, {"strong", 29}, {"random", 19}};
    for (const auto& [name, level] : cases) {
        const auto skill = AutoPlayerSkill::Named(name);
        ASSERT_TRUE(skill.has_value()) << name;
        Replay replay;
        BoardHash recorded;
        const AutoplayResult played = PlayLevel(
            level, 3, 200, [&](GameSceneRoot& root, AutoPlayer&) { recorded.AddFrame(root); }, *skill, &replay);
        ResetBallFigures();
        BoardHash replayed;
        const AutoplayResult back = PlayReplay(replay, [&](GameSceneRoot& root) { replayed.AddFrame(root); });
        ResetBallFigures();
        EXPECT_GT(played.shots, 1) << name;
        EXPECT_EQ(Line(back), Line(played)) << name;
        EXPECT_EQ(replayed.Value(), recorded.Value()) << name;
        const bool golden = std::any_of(replay.inputs.begin(), replay.inputs.end(), [](const ReplayInput& in) {
            return in.kind == ReplayInputKind::Item && in.item == static_cast<int>(ITEM_TYPE::GOLDEN_AIM);
        });
        EXPECT_EQ(golden, skill->goldenAim) << name;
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
                {420, ReplayInputKind::Undo},
                {430, ReplayInputKind::Splash, 0, 0, 0, 0}};
    const auto back = Replay::FromJson(r.ToJson(), nullptr);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->frames, 900);
    ASSERT_EQ(back->inputs.size(), 5u);
    EXPECT_EQ(back->inputs[0].y, -3.33333325f);
    EXPECT_EQ(back->inputs[1].frame, 10);
    EXPECT_EQ(back->inputs[1].item, 2);
    EXPECT_EQ(back->inputs[3].kind, ReplayInputKind::Undo);
    EXPECT_EQ(back->inputs[3].frame, 420);
    // The splash, a kind added to format 1: a file holding it is read by this build.
    EXPECT_EQ(back->inputs[4].kind, ReplayInputKind::Splash);
    EXPECT_EQ(back->inputs[4].frame, 430);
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
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"s",2]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[5,"s"]]})", "bad input"},
        {R"({"format":1,"level":1,"seed":1,"frames":10,"inputs":[[-5,"r"]]})", "bad input"},
        {std::string(Replay::kMaxFileBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::FromJson(c.text, &error).has_value()) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error << " / " << c.text.substr(0, 80);
    }
}

namespace {

// The replay's person also makes a release below the cancel line, holds each aim a frame longer and
// recalls sooner than the film's.
constexpr PersonScript kReplayPerson{true, 4, 30, 150, {-2.5f, 1.5f, 3.0f, -1.0f, 0.5f}, 5};

struct PersonPlay {
    Replay replay;
    AutoplayResult result;
    std::uint64_t hash = 0;
};

PersonPlay RecordPerson(int level, std::uint64_t seed, int maxLaunches) {
    engine::Random::Game().Seed(seed);
    auto& scenes = engine::SceneManager::Get();
    scenes.Register("SceneGame", [level](engine::Scene& s) { BuildGameScene(s, level); });
    PersonPlay out;
    if (!scenes.LoadSceneNow("SceneGame")) return out;
    GameSceneRoot* root = GameSceneRoot::Find(*scenes.Current());
    if (root == nullptr) return out;
    ReplayRecorder recorder(level, seed);
    root->game->RecordInto(&recorder);
    ScriptedPerson person(*root, kReplayPerson);
    BoardHash hash;
    const double t0 = engine::Time::Get().time;
    for (int frame = 0; frame < 30000; ++frame) {
        const GAME_STATE state = root->play->m_state;
        if (state == GAME_STATE::CLEAR || state == GAME_STATE::DIE) break;
        if (person.Launches() >= maxLaunches && state == GAME_STATE::READY) break;
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        recorder.EndFrame();
        person.AfterFrame();
        hash.AddFrame(*root);
    }
    root->game->RecordInto(nullptr);
    out.replay = recorder.Recorded();
    const GAME_STATE end = root->play->m_state;
    out.result = ResultOf(*root,
                          end == GAME_STATE::CLEAR ? "CLEAR"
                          : end == GAME_STATE::DIE ? "DIE"
                                                   : "LIMIT",
                          person.Launches(), engine::Time::Get().time - t0);
    out.result.level = level;
    out.hash = hash.Value();
    return out;
}

}  // namespace

// A person's inputs (not the automatic player's), recorded as they reach the game, play back to the
// same line and the same board on every frame.
TEST_F(ReplayTest, APersonsRecordedPlayPlaysBackToTheSameLineAndBoard) {
    IngameMeta::Get().itemCount = [](ITEM_TYPE) { return 5; };
    const struct {
        int level;
        std::uint64_t seed;
        int launches;
    } cases[] = {{1, 1, 40}, {3, 2, 6}, {14, 3, 5}, {29, 5, 5}};
    for (const auto& c : cases) {
        const PersonPlay person = RecordPerson(c.level, c.seed, c.launches);
        ResetBallFigures();
        ASSERT_FALSE(person.result.result.empty()) << "level " << c.level;
        const Replay& r = person.replay;
        ASSERT_GT(r.frames, 0);
        const auto count = [&r](ReplayInputKind kind) {
            return std::count_if(r.inputs.begin(), r.inputs.end(),
                                 [kind](const ReplayInput& i) { return i.kind == kind; });
        };
        // Every kind of input is in the file; the cancelled release is not (it launched nothing).
        EXPECT_EQ(count(ReplayInputKind::Aim), person.result.shots) << "level " << c.level;
        EXPECT_EQ(count(ReplayInputKind::Item), 1) << "level " << c.level;
        EXPECT_EQ(count(ReplayInputKind::Undo), 1) << "level " << c.level;
        EXPECT_GE(count(ReplayInputKind::Recall), 1) << "level " << c.level;
        for (const ReplayInput& in : r.inputs) {
            if (in.kind == ReplayInputKind::Aim) EXPECT_GE(in.y, GameLayout::kCancelY);
        }
        const auto loaded = Replay::FromJson(r.ToJson(), nullptr);
        ASSERT_TRUE(loaded.has_value()) << "level " << c.level;
        BoardHash replayed;
        const AutoplayResult back = PlayReplay(*loaded, [&](GameSceneRoot& root) { replayed.AddFrame(root); });
        ResetBallFigures();
        EXPECT_EQ(Line(back), Line(person.result)) << "level " << c.level << " seed " << c.seed;
        EXPECT_EQ(replayed.Value(), person.hash) << "level " << c.level << " seed " << c.seed;
    }
    IngameMeta::Get() = IngameMeta{};
}
