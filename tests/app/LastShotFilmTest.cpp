// The result's "watch the last shot again" through the shell as the window runs it: a level played
// with uneven frames (an item on the way) to its result; the film plays the last shot back on the
// same boards, leaves the documents, the stored preferences and the saves as they were, and brings
// back the same result, whose buttons then work once. A game with an input no film holds offers no
// watch button.
#include <gtest/gtest.h>

#include <functional>

#include "app/LastShotFilm.h"
#include "data/Profile.h"
#include "engine/app/PauseToken.h"
#include "engine/app/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/replay/ScriptedPerson.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/ingame/end/UIPopupFilm.h"
#include "ui/ingame/end/UIPopupResult.h"
#include "ui/ingame/end/UIResultStar.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/shell/UIPopupNotice.h"

namespace endtest {
namespace {

constexpr float kUnevenSec[] = {0.016f, 0.0213f, 0.0125f, 0.034f, 0.0167f, 0.0081f};
const char* const kDocuments[] = {"achievement", "ball",     "dailyBonus", "dailyFree",     "item",
                                  "level",       "playTime", "setting",    "localUserData", "userData"};

// The window's frame loop: an engine frame and the calls after it, or the film's driver.
class LastShotFilmTest : public EndPopupsFixture {
protected:
    void SetUp() override {
        EndPopupsFixture::SetUp();
        brickfall::LastShotFilm::FrameHooks hooks;
        hooks.addAfterStep = [this](std::function<void()> f) { m_afterSteps.push_back(std::move(f)); };
        hooks.setFrameDriver = [this](std::function<void(float)> d) {
            m_driver = std::move(d);
            if (m_driver) m_driven = true;
        };
        film.Attach(hooks, true);
    }
    void TearDown() override {
        film.Finish();
        EndPopupsFixture::TearDown();
    }
    void Frame() {
        const float dt = kUnevenSec[m_frame++ % std::size(kUnevenSec)];
        if (m_driver) {
            const auto driver = m_driver;
            driver(dt);
            return;
        }
        engine::Engine::Get().StepFrame(dt);
        for (const auto& f : m_afterSteps) f();
    }
    // The level opened as the shell opens it: built at the end of a frame.
    GameSceneRoot* Open(int level) {
        SetNextGameLevel(level);
        engine::SceneManager::Get().LoadScene(SceneGame::kSceneName);
        for (int i = 0; i < 600; ++i) {
            Frame();
            GameSceneRoot* r = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
            if (r != nullptr && r->play->m_state == GAME_STATE::READY) return r;
            if (r != nullptr && r->play->m_state == GAME_STATE::FIRST) return r;
        }
        return nullptr;
    }
    // Frames until `done`, the open-ball popups answered as a player would.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            auto* ball = UIManager::Instance().GetOpenPopup<UIPopupOpenBall>();
            if (ball != nullptr && ball->IsOpenComplete()) ball->m_btnOK->Click();
            Frame();
        }
        return done();
    }
    static UIPopupResult* FinishedResult() {
        auto* r = UIManager::Instance().GetOpenPopup<UIPopupResult>();
        return r != nullptr && r->IsOpenComplete() && r->IsFinished() ? r : nullptr;
    }
    // Played by the scripted person to its end and its result, finished.
    UIPopupResult* PlayToResult(GameSceneRoot* r, const std::function<void(GameSceneRoot&, int)>& extra = {}) {
        if (r == nullptr) return nullptr;
        ScriptedPerson person(*r);
        int frame = 0;
        const bool ended = RunUntil(
            [&] {
                const GAME_STATE s = r->play->m_state;
                if (s == GAME_STATE::CLEAR || s == GAME_STATE::DIE) return true;
                person.AfterFrame();
                if (extra) extra(*r, frame++);
                return false;
            },
            40000);
        if (!ended) return nullptr;
        RunUntil([] { return FinishedResult() != nullptr; }, 2000);
        return FinishedResult();
    }
    struct Stored {
        std::string profile;
        std::vector<std::string> documents;
        int flushes = 0;
        bool operator==(const Stored&) const = default;
    };
    static Stored Keep() {
        Stored s{Save::TakeSnapshot(ProfileInPlay().save).text, {}, 0};
        for (const char* key : kDocuments) s.documents.push_back(engine::Prefs::Get().GetStoredText(key));
        if (auto* memory = dynamic_cast<engine::MemoryPrefs*>(&engine::Prefs::Get())) s.flushes = memory->flushCount;
        return s;
    }
    static int Lit(const UIPopupResult* popup) {
        int n = 0;
        for (const UIResultStar* s : popup->m_arrayStar) n += s->IsLit() ? 1 : 0;
        return n;
    }

    brickfall::LastShotFilm film;
    std::vector<std::function<void()>> m_afterSteps;
    std::function<void(float)> m_driver;
    bool m_driven = false;
    int m_frame = 0;
};

TEST_F(LastShotFilmTest, TheLastShotPlaysBackAndTheSameResultComesBackWithNothingChanged) {
    RecordStates();
    GameSceneRoot* played = Open(1);
    ASSERT_NE(played, nullptr);
    UIPopupResult* result = PlayToResult(played);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(Data::Play().m_state, GAME_STATE::CLEAR);
    const Stored before = Keep();
    const int gems = Gems();
    const int items =
        ProfileInPlay().data.item.GetItemData(static_cast<int>(ITEM_TYPE::REMOVE_LASTLINE))->saveData->count;
    const int stars = Lit(result);
    const int appeared = result->AppearedStars();
    const int prevStars = ProfileInPlay().data.level.GetLevelData(1)->prevStarCount;
    EXPECT_LT(items, 2) << "the item was used during the game";
    ASSERT_TRUE(result->m_btnWatch->GetNode()->ActiveSelf());

    EXPECT_TRUE(result->m_btnWatch->Click());
    bool filmShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (UIManager::Instance().GetOpenPopup<UIPopupFilm>() != nullptr) filmShown = true;
            return filmShown && !film.Watching() && FinishedResult() != nullptr;
        },
        3000));
    EXPECT_TRUE(m_driven) << "the film stepped its own frames";
    EXPECT_TRUE(filmShown);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupNotice>(), nullptr) << "no notice: the same boards";
    result = FinishedResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Lit(result), stars);
    EXPECT_EQ(result->AppearedStars(), appeared) << "the same new stars appear again";
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(1)->prevStarCount, prevStars);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(ProfileInPlay().data.item.GetItemData(static_cast<int>(ITEM_TYPE::REMOVE_LASTLINE))->saveData->count,
              items);
    const Stored after = Keep();
    EXPECT_EQ(after.profile, before.profile);
    EXPECT_EQ(after.documents, before.documents);
    // The save point wrote the player's documents at the level's end, so the film's start has
    // nothing left to write, and nothing is written during it.
    EXPECT_EQ(after.flushes, before.flushes) << "nothing saved during the film";
    EXPECT_EQ(std::count(m_states->begin(), m_states->end(), GAME_STATE::CLEAR), 2) << "the film's clear too";

    // Next works once, and the next game is filmed with the player's documents.
    const int releases = static_cast<int>(std::count(m_states->begin(), m_states->end(), GAME_STATE::Release));
    EXPECT_TRUE(result->m_btnNext->Click());
    result->m_btnNext->Click();
    ASSERT_TRUE(RunUntil(
        [] {
            GameSceneRoot* r = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
            return r != nullptr && r->play->level == 2 && r->play->m_state == GAME_STATE::FIRST;
        },
        600));
    EXPECT_EQ(std::count(m_states->begin(), m_states->end(), GAME_STATE::Release), releases + 1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Save::TakeSnapshot(ProfileInPlay().save).text, after.profile);
}

TEST_F(LastShotFilmTest, AGameWithAnInputNoFilmHoldsOffersNoWatchButton) {
    const struct {
        const char* what;
        std::function<void(GameSceneRoot&)> input;
        bool watchable;
    } cases[] = {
        {"nothing unusual", [](GameSceneRoot&) {}, true},
        {"a continue", [](GameSceneRoot& r) { Controller::Ingame::Continue(*r.play, true); }, false},
        {"a theme change", [](GameSceneRoot&) { Controller::Ingame::SetBrickType(BRICK_TYPE::Cool); }, false},
        {"an item bought", [](GameSceneRoot&) { Controller::Item::AddItem(ProfileInPlay(), 0, 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UIPopupResult* result = PlayToResult(Open(1), [&c](GameSceneRoot& r, int frame) {
            if (frame == 150) c.input(r);
        });
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_btnWatch->GetNode()->ActiveSelf(), c.watchable);
        UIManager::Instance().CloseAllPopup();
    }
}

// A film whose boards are not the recorded ones (here the physics steps another length) stops,
// says so, and still brings back the result of the game that was played.
TEST_F(LastShotFilmTest, AFilmThatGoesAnotherWayStopsWithANoticeOverTheSameResult) {
    UIPopupResult* result = PlayToResult(Open(1));
    ASSERT_NE(result, nullptr);
    const Stored before = Keep();
    const int stars = Lit(result);
    const float fixedSec = engine::Time::Get().fixedDeltaTime;
    engine::Time::Get().fixedDeltaTime = 1.0f / 97.0f;
    ASSERT_TRUE(result->m_btnWatch->Click());
    const bool back = RunUntil([&] { return !film.Watching() && FinishedResult() != nullptr; }, 3000);
    engine::Time::Get().fixedDeltaTime = fixedSec;
    ASSERT_TRUE(back);
    EXPECT_NE(UIManager::Instance().GetOpenPopup<UIPopupNotice>(), nullptr);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::CLEAR) << "the result of the game played";
    EXPECT_EQ(Lit(FinishedResult()), stars);
    EXPECT_TRUE(FinishedResult()->m_objStarGroup->ActiveSelf());
    EXPECT_EQ(engine::Time::Get().timeScale, 0.0f) << "the board is held still under the result";
    EXPECT_EQ(engine::PauseToken::HolderCount(), 1) << "by the film's own pause";
    const Stored after = Keep();
    EXPECT_EQ(after.profile, before.profile);
    EXPECT_EQ(after.documents, before.documents);
    EXPECT_EQ(after.flushes, before.flushes);
}

}  // namespace
}  // namespace endtest
