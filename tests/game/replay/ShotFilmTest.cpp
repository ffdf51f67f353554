// A game stepped as a window steps it (uneven frame times, a pause, an item, an undo, recalls) is
// filmed in memory and played back on a fresh scene from another engine state: the board hashes
// the same before every shot and at the end. A film that goes another way stops and says so, and a
// game with an input a film cannot hold is not watchable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
#include "game/content/GameLayout.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/replay/BoardHash.h"
#include "game/replay/ShotFilmPlayer.h"
#include "game/replay/ShotFilmRecorder.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

namespace {

constexpr float kUnevenSec[] = {0.016f, 0.0213f, 0.0125f, 0.034f, 0.0167f, 0.05f, 0.0081f};
constexpr int kMaxFrames = 40000;

GameSceneRoot* BuildLevel(int level, const std::function<void()>& beforeBuild) {
    auto& scenes = engine::SceneManager::Get();
    scenes.Register("SceneGame", [level, beforeBuild](engine::Scene& s) {
        beforeBuild();
        BuildGameScene(s, level);
    });
    // Built at the end of a frame of odd length, as a window builds it: the fixed steps' remainder
    // is not zero.
    scenes.LoadScene("SceneGame");
    engine::Engine::Get().StepFrame(0.0137f);
    return GameSceneRoot::Find(*scenes.Current());
}

struct Filmed {
    ShotFilm film;
    std::vector<std::uint64_t> hashes;  // after every frame
};

// Plays `level` with uneven frames and a pause of half a second in the fifth second.
Filmed FilmAPerson(int level, std::uint64_t seed, const std::function<void(GameSceneRoot&, int)>& extra = {}) {
    engine::Random::Game().Seed(seed);
    ShotFilmRecorder recorder;
    GameSceneRoot* root = BuildLevel(level, [&recorder] { recorder.BeforeBuild(); });
    Filmed out;
    if (root == nullptr) return out;
    recorder.Begin(*root);
    ScriptedPerson person(*root);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        const GAME_STATE state = root->play->m_state;
        if (state == GAME_STATE::CLEAR || state == GAME_STATE::DIE) break;
        engine::Time::Get().timeScale = frame >= 300 && frame < 330 ? 0.0f : 1.0f;
        engine::Engine::Get().StepFrame(kUnevenSec[frame % std::size(kUnevenSec)]);
        recorder.AfterFrame();
        person.AfterFrame();
        if (extra) extra(*root, frame);
        out.hashes.push_back(BoardHash::Of(*root));
    }
    engine::Time::Get().timeScale = 1.0f;
    recorder.Stop();
    out.film = recorder.Film();
    return out;
}

class ShotFilmTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
        IngameMeta::Get().itemCount = [](ITEM_TYPE) { return 5; };
    }
    void TearDown() override {
        IngameMeta::Get() = IngameMeta{};
        EngineFixture::TearDown();
    }

    // Plays `film` on a fresh scene of its level after frames that leave another engine state.
    struct Watched {
        bool diverged = false;
        int frames = 0;
        std::vector<std::uint64_t> hashes;
    };
    static Watched Watch(const ShotFilm& film) {
        ResetBallFigures();
        engine::Random::Game().Seed(999);
        engine::Engine::Get().StepFrame(0.029f);
        ShotFilmPlayer player(film);
        GameSceneRoot* root = BuildLevel(film.play.level, [&player] { player.BeforeBuild(); });
        Watched out;
        if (root == nullptr) return out;
        player.Begin(*root);
        while (player.Step()) out.hashes.push_back(BoardHash::Of(*root));
        if (!player.Diverged()) out.hashes.push_back(BoardHash::Of(*root));
        out.diverged = player.Diverged();
        out.frames = player.Frame();
        engine::Time::Get().timeScale = 1.0f;
        return out;
    }
};

}  // namespace

TEST_F(ShotFilmTest, AFilmOfUnevenFramesPlaysBackToTheSameBoardBeforeEveryShotAndAtTheEnd) {
    const struct {
        int level;
        std::uint64_t seed;
    } cases[] = {{1, 1}, {3, 2}, {14, 3}};
    for (const auto& c : cases) {
        const Filmed filmed = FilmAPerson(c.level, c.seed);
        const ShotFilm& film = filmed.film;
        ASSERT_TRUE(film.Watchable()) << "level " << c.level << ": " << film.unwatchable;
        const auto items = std::count_if(film.play.inputs.begin(), film.play.inputs.end(),
                                         [](const ReplayInput& in) { return in.kind == ReplayInputKind::Item; });
        EXPECT_EQ(items, 1) << "level " << c.level;
        EXPECT_GT(film.LastShotFrame(), 0);
        EXPECT_LE(film.LastShotFrame(), film.endFrame);
        const Watched watched = Watch(film);
        EXPECT_FALSE(watched.diverged) << "level " << c.level;
        EXPECT_EQ(watched.frames, film.endFrame) << "level " << c.level;
        // Frame after frame, not only at the checks the film makes itself.
        ASSERT_GE(filmed.hashes.size(), static_cast<std::size_t>(film.endFrame));
        ASSERT_EQ(watched.hashes.size(), static_cast<std::size_t>(film.endFrame));
        for (int i = 0; i < film.endFrame; ++i) {
            ASSERT_EQ(watched.hashes[i], filmed.hashes[i]) << "level " << c.level << " frame " << i;
        }
    }
}

TEST_F(ShotFilmTest, AFilmThatGoesAnotherWayStopsAtTheShotWhereItDiffers) {
    const Filmed filmed = FilmAPerson(3, 2);
    ASSERT_TRUE(filmed.film.Watchable());
    const struct {
        const char* what;
        std::function<void(ShotFilm&)> change;
        bool beforeTheEnd;  // caught at a later shot, not only at the end
    } cases[] = {
        // Frames of another length alone reach the same boards (the balls only arrive sooner).
        {"the item not used",
         [](ShotFilm& f) {
             std::erase_if(f.play.inputs, [](const ReplayInput& in) { return in.kind == ReplayInputKind::Item; });
         },
         true},
        {"the first aim elsewhere", [](ShotFilm& f) { f.play.inputs.front().x += 1.0f; }, true},
        {"another end", [](ShotFilm& f) { f.endHash ^= 1; }, false},
    };
    for (const auto& c : cases) {
        ShotFilm film = filmed.film;
        c.change(film);
        const Watched watched = Watch(film);
        EXPECT_TRUE(watched.diverged) << c.what;
        if (c.beforeTheEnd) EXPECT_LT(watched.frames, film.endFrame) << c.what;
        EXPECT_LE(watched.frames, film.endFrame) << c.what;
    }
}

TEST_F(ShotFilmTest, AGameWithAnInputAFilmCannotHoldIsNotWatchable) {
    const struct {
        const char* what;
        std::function<void(GameSceneRoot&)> input;
    } cases[] = {
        {"a continue", [](GameSceneRoot& r) { Controller::Ingame::Continue(*r.play, false); }},
        {"a video's extra balls", [](GameSceneRoot& r) { Controller::Ingame::SetAddBallWithAds(*r.play, true); }},
        {"a video's splash", [](GameSceneRoot& r) { r.game->UseSplash(true); }},
        {"a theme change", [](GameSceneRoot&) { Controller::Ingame::SetBrickType(BRICK_TYPE::Cool); }},
    };
    for (const auto& c : cases) {
        const Filmed filmed = FilmAPerson(1, 1, [&c](GameSceneRoot& root, int frame) {
            if (frame == 200) c.input(root);
        });
        EXPECT_FALSE(filmed.film.Watchable()) << c.what;
        EXPECT_FALSE(filmed.film.unwatchable.empty()) << c.what;
    }
}
