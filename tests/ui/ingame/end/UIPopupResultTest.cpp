// The result after a clear and after a loss: its headline, the score counted up against the best,
// the gems the game earned, the stars against the best saved (only the new ones appear, one by
// one), the clear-bonus gauge on the fifth first clear and its button lit only when it pays, the
// buttons closing up around a hidden one, the review asked once after its level, and every way
// out releasing the game before it leaves.
#include <gtest/gtest.h>

#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "engine/ui/UiRect.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/ingame/end/UIPopupResult.h"
#include "ui/ingame/end/UIResultStar.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/UiParts.h"

namespace endtest {
namespace {

using Star = UIResultStar::STAR_STATE;
using Sfx = SoundManager::SOUND_EFFECT_TYPE;

class UIPopupResultTest : public EndPopupsFixture {
protected:
    static SaveLevel& Saved(int level) { return *ProfileInPlay().data.level.GetLevelData(level)->saveData; }
    // The level as the player left it before this game.
    void Prepare(int level, LEVEL_STATE state, int best) {
        Saved(level).state = static_cast<int>(state);
        Saved(level).star = best;
        Play(level);
    }
    // A clear scoring `stars`, up to the result having finished opening.
    UIPopupResult* ClearWith(int stars) {
        auto& play = Data::Play();
        return ClearScoring(stars == 3 ? play.maxStarScore + 1 : stars == 2 ? play.secondStarScore : 0);
    }
    UIPopupResult* ClearScoring(int score) {
        Data::Play().score = score;
        Controller::Ingame::ChangeState(GAME_STATE::CLEAR);
        // Balls the clear opened come first, one popup each; the result follows the last one.
        UIPopupResult* result = nullptr;
        engine::HeadlessRunner::RunUntil(
            [&result] {
                auto* ball = UIManager::Instance().GetOpenPopup<UIPopupOpenBall>();
                if (ball != nullptr && ball->IsOpenComplete()) ball->m_btnOK->Click();
                result = UIManager::Instance().GetOpenPopup<UIPopupResult>();
                return result != nullptr && result->IsOpenComplete();
            },
            900);
        if (result == nullptr && UIManager::Instance().GetCurrentOpenPopup() != nullptr) {
            ADD_FAILURE() << "waiting on " << UIManager::Instance().GetCurrentOpenPopup()->GetNode()->Name();
        }
        return result != nullptr && result->IsOpenComplete() ? result : nullptr;
    }
    // A loss with no continue left to offer: the result opens at once.
    UIPopupResult* Lose() {
        Play(6);
        Data::Play().continueGemCount = 5;
        Data::Play().isEnableContinueAds = false;
        Controller::Ingame::ChangeState(GAME_STATE::DIE);
        return OpenedPopup<UIPopupResult>();
    }
    static bool Finish(UIPopupResult* popup) {
        return engine::HeadlessRunner::RunUntil([popup] { return popup->IsFinished(); }, 600);
    }
    static bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    static engine::Rect RectOf(const engine::Node* node) { return node->GetBehaviour<engine::UiRect>()->Computed(); }
    static int Lit(const UIPopupResult* popup) {
        int n = 0;
        for (const UIResultStar* s : popup->m_arrayStar) n += s->IsLit() ? 1 : 0;
        return n;
    }
};

TEST_F(UIPopupResultTest, StarsStartFromTheOldBestAndOnlyTheNewOnesAppearOneByOne) {
    struct Case {
        const char* what;
        LEVEL_STATE state;
        int best;
        int scored;
        int shownAtOnce;
        int appearing;
    };
    for (const Case c : {Case{"first clear, two stars", LEVEL_STATE::OPEN, 0, 2, 0, 2},
                         Case{"replay with fewer", LEVEL_STATE::COMPLETE, 3, 1, 3, 0},
                         Case{"replay with more", LEVEL_STATE::COMPLETE, 1, 3, 1, 2},
                         Case{"replay with as many", LEVEL_STATE::COMPLETE, 2, 2, 2, 0}}) {
        SCOPED_TRACE(c.what);
        Prepare(9, c.state, c.best);
        const int landings = Plays(Sfx::StarLanding);
        auto* popup = ClearWith(c.scored);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Lit(popup), c.shownAtOnce) << "the old best, lit before any effect";
        for (int i = 0; i < c.shownAtOnce; ++i) EXPECT_EQ(popup->m_arrayStar[i]->State(), Star::WAIT_EFFECT);
        if (c.appearing > 0) {
            Frames(2);
            EXPECT_EQ(popup->m_arrayStar[c.shownAtOnce]->State(), Star::APPEAR_EFFECT);
            if (c.appearing > 1) {
                EXPECT_EQ(popup->m_arrayStar[c.shownAtOnce + 1]->State(), Star::DISABLE) << "one at a time";
            }
        }
        ASSERT_TRUE(Finish(popup));
        EXPECT_EQ(popup->AppearedStars(), c.appearing);
        EXPECT_EQ(Plays(Sfx::StarLanding) - landings, c.appearing);
        EXPECT_EQ(Lit(popup), std::max(c.best, c.scored)) << "ends on the best";
        EXPECT_EQ(Saved(9).star, std::max(c.best, c.scored));
        UIManager::Instance().CloseAllPopup();
    }
}

TEST_F(UIPopupResultTest, TheFifthFirstClearFillsTheBonusGaugeAndLightsItsAlert) {
    struct Case {
        int clearsBefore;
        bool grows;
        float fillBefore;
    };
    for (const Case c : {Case{4, true, 4.0f / 5}, Case{2, true, 2.0f / 5}, Case{5, false, 1.0f}}) {
        SCOPED_TRACE(c.clearsBefore);
        ProfileInPlay().data.user.userData.saveData->clearLevel = c.clearsBefore;
        ProfileInPlay().data.user.userData.saveData->rewardClearLevel = 0;
        Prepare(11, LEVEL_STATE::OPEN, 0);
        const int gauges = Plays(Sfx::LevelClearRewardGage);
        const int items = Plays(Sfx::GetItem);
        auto* popup = ClearWith(1);
        ASSERT_NE(popup, nullptr);
        const float full = popup->m_maxLevelClearGauge;
        EXPECT_FLOAT_EQ(popup->m_rectLevelClearGauge->sizeDelta.x, c.fillBefore * full)
            << "the count before this clear";
        ASSERT_TRUE(Finish(popup));
        const int a = c.clearsBefore + 1;
        EXPECT_FLOAT_EQ(popup->m_rectLevelClearGauge->sizeDelta.x, std::min(a / 5.0f, 1.0f) * full);
        EXPECT_EQ(Plays(Sfx::LevelClearRewardGage) - gauges, c.grows ? 1 : 0);
        EXPECT_EQ(Plays(Sfx::GetItem) - items, a == 5 ? 1 : 0);
        EXPECT_EQ(popup->m_objLevelClearAlert->ActiveSelf(), a >= 5);
        EXPECT_NE(popup->m_textLevelClearTotal->text.find(std::to_string(a) + "/5"), std::string::npos)
            << popup->m_textLevelClearTotal->text;
        UIManager::Instance().CloseAllPopup();
    }
}

// Back in the lobby from a result, the free gems open by themselves once a day, behind whatever
// the lobby opened first and never over it; the next day they come again.
TEST_F(UIPopupResultTest, TheFreeGemsGreetTheFirstReturnOfTheDayOnlyAndOneAtATime) {
    const bool expected[] = {true, false, true};
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 2) Controller::DailyFree::SetNewDate(ProfileInPlay());
        Prepare(7, LEVEL_STATE::COMPLETE, 3);
        Data::Play().continueGemCount = 5;
        Data::Play().isEnableContinueAds = false;
        Controller::Ingame::ChangeState(GAME_STATE::DIE);
        UIPopupResult* popup = OpenedPopup<UIPopupResult>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Finish(popup));
        EXPECT_TRUE(popup->m_btnLobby->Click());
        Frames(90);
        ASSERT_EQ(SceneName(), "SceneLobby");
        bool sawFreeGems = false;
        for (int i = 0; i < 4 && UIManager::Instance().GetCurrentOpenPopup() != nullptr; ++i) {
            EXPECT_EQ(UIManager::Instance().m_listOpenPopup.size(), 1u) << "one at a time";
            PopupBase* top = UIManager::Instance().GetCurrentOpenPopup();
            sawFreeGems = sawFreeGems || top->ClassName() == "UIPopupDailyFree";
            UIManager::Instance().ClosePopup(top);
            Frames(2);
        }
        EXPECT_EQ(sawFreeGems, expected[visit]);
    }
}

TEST_F(UIPopupResultTest, EveryWayOutReleasesTheGameOnceThenLeaves) {
    struct Case {
        const char* what;
        int level;
        GAME_STATE end;
        engine::UiButton* UIPopupResult::*button;
        const char* scene;
        int nextLevel;
    };
    for (const Case c :
         {Case{"next", 7, GAME_STATE::CLEAR, &UIPopupResult::m_btnNext, "SceneGame", 8},
          Case{"retry", 7, GAME_STATE::CLEAR, &UIPopupResult::m_btnRetry, "SceneGame", 7},
          Case{"retry after a loss", 7, GAME_STATE::DIE, &UIPopupResult::m_btnFailRetry, "SceneGame", 7},
          Case{"next after the last level", 1000, GAME_STATE::CLEAR, &UIPopupResult::m_btnNext, "SceneGame", 1000},
          Case{"lobby", 7, GAME_STATE::DIE, &UIPopupResult::m_btnLobby, "SceneLobby", 0}}) {
        SCOPED_TRACE(c.what);
        Prepare(c.level, LEVEL_STATE::COMPLETE, 3);
        RecordStates();
        UIPopupResult* popup = nullptr;
        if (c.end == GAME_STATE::CLEAR) {
            popup = ClearWith(1);
        } else {
            Data::Play().continueGemCount = 5;
            Data::Play().isEnableContinueAds = false;
            Controller::Ingame::ChangeState(GAME_STATE::DIE);
            popup = OpenedPopup<UIPopupResult>();
        }
        ASSERT_NE(popup, nullptr);
        if (c.end == GAME_STATE::CLEAR) EXPECT_FALSE((popup->*c.button)->Click()) << "the buttons wait for the stars";
        ASSERT_TRUE(Finish(popup));
        // Marks the game in play: a new one may reuse its freed memory, so its address tells nothing.
        constexpr int kMarkedScore = 987654;
        Data::Play().score = kMarkedScore;
        EXPECT_TRUE((popup->*c.button)->Click());
        popup->m_btnLobby->Click();  // a second tap, elsewhere
        Frames(60);
        EXPECT_EQ(std::count(m_states->begin(), m_states->end(), GAME_STATE::Release), 1);
        EXPECT_EQ(SceneName(), c.scene);
        if (c.nextLevel > 0) {
            ASSERT_TRUE(RunUntilFirstAim());
            EXPECT_NE(Data::Play().score, kMarkedScore) << "a fresh game";
            EXPECT_EQ(Data::Play().level, c.nextLevel);
        }
    }
}

TEST_F(UIPopupResultTest, TheReviewIsAskedOnceAfterItsLevelIsCompleted) {
    const SaveLocalUserData& local = *ProfileInPlay().data.user.userData.saveLocalData;
    struct Case {
        int level;
        bool asks;
    };
    for (const Case c : {Case{14, false}, Case{15, true}, Case{15, false}, Case{16, false}}) {
        SCOPED_TRACE(c.level);
        Prepare(c.level, LEVEL_STATE::OPEN, 0);
        const int opens = Plays(Sfx::Popup_open);
        auto* popup = ClearWith(2);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Finish(popup));
        EXPECT_EQ(Plays(Sfx::Popup_open) - opens, c.asks ? 1 : 0);
        EXPECT_EQ(local.isShowReviewPopup, c.level >= 15);
        UIManager::Instance().CloseAllPopup();
    }
}

TEST_F(UIPopupResultTest, ALossShowsTheFailurePageWithoutStars) {
    const int failed = Plays(Sfx::Failed);
    auto* popup = Lose();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Plays(Sfx::Failed) - failed, 1);
    EXPECT_FALSE(popup->m_objStarGroup->ActiveSelf());
    EXPECT_TRUE(popup->m_textFail->GetNode()->ActiveSelf());
    EXPECT_TRUE(popup->m_btnFailRetry->GetNode()->ActiveSelf());
    EXPECT_FALSE(popup->m_btnNext->GetNode()->ActiveSelf());
    EXPECT_FALSE(popup->m_btnRetry->GetNode()->ActiveSelf());
}

// "Get Gems" opened the 50-gem video offer, while its alert lit for rewards only the
// achievements popup pays.
TEST_F(UIPopupResultTest, GetGemsOpensTheAchievementsPopupThatPaysWhatItsAlertLightsFor) {
    auto* popup = Lose();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Finish(popup));  // a loss's buttons wait their half second
    EXPECT_TRUE(popup->m_btnGetGem->Click());
    EXPECT_NE(OpenedPopup<UIPopupAchievement>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>(), nullptr);
}

TEST_F(UIPopupResultTest, ARequestNoPopupAnswersClosesAtOnceSoAChainStillReachesTheResult) {
    Play(6);
    Data::Play().m_state = GAME_STATE::CLEAR;
    int closed = 0;
    PopupRequest ball{"NoPopupHasThisName", 3};
    ball.onClose = [&closed] {
        ++closed;
        IngameMeta::Get().openPopup(PopupRequest{"Result"});
    };
    IngameMeta::Get().openPopup(ball);
    EXPECT_EQ(closed, 1);
    EXPECT_NE(OpenedPopup<UIPopupResult>(), nullptr);
}

// The continue's ten seconds ran out under a finger on its gem button: the result that takes its
// place keeps that late tap from retrying the level.
TEST_F(UIPopupResultTest, ALossHoldsItsButtonsHalfASecondSoALateTapOnTheContinueRetriesNothing) {
    auto* popup = Lose();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([popup] { return popup->IsOpenComplete(); }, 120));
    EXPECT_FALSE(popup->m_btnFailRetry->Click()) << "a tap as it opens";
    EXPECT_FALSE(popup->m_btnLobby->Click());
    Frames(static_cast<int>(UIPopupResult::kInputHoldSec * 60.0f) - 6);
    EXPECT_FALSE(popup->m_btnFailRetry->Click()) << "still within the half second";
    ASSERT_TRUE(Finish(popup));
    EXPECT_TRUE(popup->m_btnFailRetry->Click()) << "a deliberate tap after it";
}

TEST_F(UIPopupResultTest, TheScoreCountsUpBesideTheBestAndABeatenBestIsCalledOut) {
    struct Case {
        const char* what;
        GAME_STATE end;
        int bestBefore;
        int score;
        int bestShown;  // -1: no best shown
        bool newBest;
    };
    for (const Case c : {Case{"a clear over the best", GAME_STATE::CLEAR, 300, 1200, 1200, true},
                         Case{"a clear under the best", GAME_STATE::CLEAR, 5000, 1200, 5000, false},
                         Case{"a first clear", GAME_STATE::CLEAR, 0, 1200, 1200, true},
                         Case{"a loss", GAME_STATE::DIE, 5000, 1200, 5000, false},
                         Case{"a loss on a level never cleared", GAME_STATE::DIE, 0, 1200, -1, false}}) {
        SCOPED_TRACE(c.what);
        Prepare(9, LEVEL_STATE::COMPLETE, 1);
        Saved(9).bestScore = c.bestBefore;
        UIPopupResult* popup = nullptr;
        if (c.end == GAME_STATE::CLEAR) {
            popup = ClearScoring(c.score);
        } else {
            Data::Play().score = c.score;
            Data::Play().continueGemCount = 5;
            Data::Play().isEnableContinueAds = false;
            Controller::Ingame::ChangeState(GAME_STATE::DIE);
            popup = OpenedPopup<UIPopupResult>();
        }
        ASSERT_NE(popup, nullptr);
        const bool clear = c.end == GAME_STATE::CLEAR;
        EXPECT_EQ(Shown(popup->m_objHeadlineClear), clear);
        EXPECT_EQ(Shown(popup->m_objHeadlineFail), !clear);
        Frames(static_cast<int>(UIPopupResult::kScoreCountSec * 60.0f / 2));
        EXPECT_GT(popup->ShownScore(), 0) << "counting";
        EXPECT_LT(popup->ShownScore(), c.score) << "not there yet";
        EXPECT_EQ(popup->m_textScore->text, UiParts::Count(popup->ShownScore()));
        EXPECT_FALSE(Shown(popup->m_objNewBest)) << "called out once the count is done";
        ASSERT_TRUE(Finish(popup));
        Frames(30);
        EXPECT_EQ(popup->m_textScore->text, UiParts::Count(c.score));
        EXPECT_EQ(Shown(popup->m_objBest), c.bestShown >= 0);
        if (c.bestShown >= 0) EXPECT_EQ(popup->m_textBestScore->text, UiParts::Count(c.bestShown));
        EXPECT_EQ(Shown(popup->m_objNewBest), c.newBest);
        UIManager::Instance().CloseAllPopup();
    }
}

TEST_F(UIPopupResultTest, TheGemsTheGameEarnedShowOnlyWhenThereAreAny) {
    for (const int earned : {0, 1470}) {
        SCOPED_TRACE(earned);
        Prepare(9, LEVEL_STATE::COMPLETE, 1);
        Data::Play().earnedGem = earned;
        auto* popup = ClearWith(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->m_objGems), earned > 0);
        if (earned > 0) EXPECT_EQ(popup->m_textGems->text, "+" + UiParts::Count(earned));
        UIManager::Instance().CloseAllPopup();
    }
}

// "Get" was bright green at 1/5 and did nothing when tapped.
TEST_F(UIPopupResultTest, TheGiftButtonIsLitAndLiveOnlyWhenItsBonusPays) {
    for (const int clears : {1, 4, 5}) {
        SCOPED_TRACE(clears);
        ProfileInPlay().data.user.userData.saveData->clearLevel = clears;
        ProfileInPlay().data.user.userData.saveData->rewardClearLevel = 0;
        auto* popup = Lose();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Finish(popup));
        const bool pays = clears >= 5;
        EXPECT_EQ(popup->m_groupLevelBonus->alpha, pays ? 1.0f : UIPopupResult::kBonusDimAlpha);
        EXPECT_EQ(popup->m_btnLevelBonus->Click(), pays);
        UIManager::Instance().CloseAllPopup();
    }
}

// Where the last shot could not be watched, its button left an empty band in the panel.
TEST_F(UIPopupResultTest, TheButtonsCloseUpAroundTheWatchButtonAndThePanelFitsThem) {
    auto& meta = IngameMeta::Get();
    const auto canWatch = meta.canWatchLastShot;
    float panelWithout = 0.0f;
    for (const bool watch : {false, true}) {
        SCOPED_TRACE(watch);
        meta.canWatchLastShot = [watch] { return watch; };
        auto* popup = Lose();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Finish(popup));
        Layout();
        const engine::Rect retry = RectOf(popup->m_btnFailRetry->GetNode());
        const engine::Rect lobby = RectOf(popup->m_btnLobby->GetNode());
        const engine::Rect panel = RectOf(popup->m_transPad);
        EXPECT_EQ(Shown(popup->m_btnWatch->GetNode()), watch);
        // The gaps keep a thumb's tap areas 8 dp apart: 26 between the rows, and 24 above the
        // watch button, whose 40 dp picture answers 4 dp further out each way.
        EXPECT_NEAR(retry.y - lobby.YMax(), 26.0f, 0.01f) << "the lobby row right under the retry";
        if (watch) {
            const engine::Rect film = RectOf(popup->m_btnWatch->GetNode());
            EXPECT_NEAR(film.y - retry.YMax(), 24.0f, 0.01f);
            EXPECT_NEAR(panel.height - panelWithout, film.height + 24.0f, 0.01f) << "the panel grows by it alone";
        } else {
            panelWithout = panel.height;
        }
        EXPECT_GE(lobby.y, panel.y) << "inside the panel";
        UIManager::Instance().CloseAllPopup();
    }
    meta.canWatchLastShot = canWatch;
}

}  // namespace
}  // namespace endtest
