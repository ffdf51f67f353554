// The lobby's level path: the rows of five winding upward, the list opening at the player's level
// with only the rows in view built and reused while scrolling, the level buttons' marks, taps on
// open and closed levels, and the clear-bonus gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiScrollView.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "ui/ingame/end/EndPopupsFixture.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/LobbyPath.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/lobby/UILevelItem.h"
#include "ui/lobby/UILevelScrollItem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"

namespace {

// Checks the path's row and slot arithmetic on plain numbers first, then a running lobby. Each
// SceneLobbyTest case calls OpenLobby before anything else, since `lobby` is null until then, and
// its callback writes the saved progress that the scene reads as it loads. The test then acts
// through button clicks, scroll offsets, pointer events or the back key, steps frames, and reads
// the outcome from the widgets and from ProfileInPlay. The profile, the popups and the ad service
// are reached through shared accessors, so tear-down between cases matters.
struct PathCase {
    int row;
    int firstLevel;
    bool leftToRight;
};

TEST(LobbyPath, TheThousandLevelsMakeTwoHundredRowsWindingUpFromTheBottom) {
    EXPECT_EQ(LobbyPath::RowCount(1000), 200);
    // A part-filled row still counts as a row: 1000 / 5 is exactly 200, and one level more needs
    // row 201.
    EXPECT_EQ(LobbyPath::RowCount(1001), 201);
    EXPECT_EQ(LobbyPath::RowCount(5), 1);
    // Rows are numbered from the top and levels from the bottom, so a row's first level is (199 -
    // row) * 5 + 1: row 198 gives 6 and row 0 gives 996. Direction alternates upward from row 199,
    // so the rows an odd number of steps above it run right to left.
    for (const PathCase& c : {PathCase{0, 996, false}, PathCase{198, 6, false}, PathCase{199, 1, true}}) {
        EXPECT_EQ(LobbyPath::FirstLevelOfRow(1000, c.row), c.firstLevel) << c.row;
        EXPECT_EQ(LobbyPath::RunsLeftToRight(c.row), c.leftToRight) << c.row;
    }
    EXPECT_EQ(LobbyPath::SlotOfEntry(199, 0), 0) << "level 1 at the left";
    EXPECT_EQ(LobbyPath::SlotOfEntry(198, 0), 4) << "level 6 at the right";
}

// Arabic readers start at the right: the path is the mirror image, level 1 at the bottom right, and
// each row's road climbs at the other end.
TEST(LobbyPath, ARightToLeftPathStartsAtTheBottomRightAndClimbsAtTheOtherEnd) {
    struct Case {
        // `k` is the place in level order within the row, while `slot` counts from the left edge
        // whichever way the row runs.
        int row, k;
        bool rightToLeft;
        int slot;
        // The side holding the row's highest level, where the road goes on to the row above.
        bool endsRight;
    };
    // Mirroring turns slot s into 4 - s and swaps the end of the row. Row 199 then starts in slot
    // 4 and ends at the left, and row 198, which normally starts in slot 4, starts in slot 0 and
    // ends at the right.
    for (const Case& c : {Case{199, 0, false, 0, true}, Case{199, 0, true, 4, false}, Case{199, 4, true, 0, false},
                          Case{198, 0, false, 4, false}, Case{198, 0, true, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.row << " " << c.k << " " << c.rightToLeft);
        EXPECT_EQ(LobbyPath::SlotOfEntry(c.row, c.k, c.rightToLeft), c.slot);
        EXPECT_EQ(LobbyPath::EndsAtRight(c.row, c.rightToLeft), c.endsRight);
    }
    // RowOfLevel has to agree with FirstLevelOfRow, so the levels chosen sit at row borders: 5 and
    // 6 are the last of one row and the first of the next, 996 and 1000 the two ends of the top
    // row.
    for (int level : {1, 5, 6, 500, 996, 1000}) {
        const int row = LobbyPath::RowOfLevel(1000, level);
        EXPECT_GE(level, LobbyPath::FirstLevelOfRow(1000, row)) << level;
        EXPECT_LT(level, LobbyPath::FirstLevelOfRow(1000, row) + LobbyPath::kLevelsPerRow) << level;
    }
}

class SceneLobbyTest : public LobbyFixture {
protected:
    void TearDown() override {
        // The ad service given to Init would otherwise outlive the test that made it. This also
        // runs after cases that never call Init.
        AdManager::Instance().Shutdown();
        LobbyFixture::TearDown();
    }
};

TEST_F(SceneLobbyTest, TheListOpensAtTheCurrentLevelWithOnlyTheRowsInViewBuilt) {
    for (int open : {1, 500, 1000}) {
        SCOPED_TRACE(open);
        OpenLobby([open] { Progress(open); });
        EXPECT_EQ(lobby->scroller->RowCount(), 200);
        // Worked out here without LobbyPath, so a mistake there cannot hide itself: level 1 gives
        // 199, level 500 gives 199 - 499 / 5 = 100, and level 1000 gives 0.
        const int row = 199 - (open - 1) / 5;
        const std::vector<int> shown = lobby->scroller->VisibleRows();
        EXPECT_NE(std::find(shown.begin(), shown.end(), row), shown.end()) << "the open level's row is in view";
        // ViewRows allows one row beyond the view's height, because a view three rows high that is
        // scrolled by half a row shows parts of four.
        EXPECT_LE(lobby->scroller->CreatedRowCount(), ViewRows());
        // Item returns null when the level's row is not built, so this has to stop the test before
        // the pointer is used.
        ASSERT_NE(Item(open), nullptr);
        EXPECT_EQ(Item(open)->m_textLevel->text, std::to_string(open));
        EXPECT_TRUE(Item(open)->m_objOpen->ActiveSelf());
        // The test framework sets up and tears down once per test, so each level gets a fresh
        // shell by hand. Ending on SetUp leaves a live fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(SceneLobbyTest, ScrollingTheWholePathReusesTheSameFewRowsAndFillsEachWithItsLevels) {
    OpenLobby([] { Progress(1); });
    const int built = lobby->scroller->CreatedRowCount();
    // A reused row comes back as the same pointer, so the size of this set is the number of
    // distinct row nodes ever shown.
    std::set<engine::Node*> nodes;
    const float max = lobby->scroller->MaxScrollOffset();
    int steps = 0;
    // The list opens at level 1 (the bottom): up to level 1000 at the top, then back down.
    for (const float step : {-97.0f, 97.0f}) {
        const float end = step < 0 ? 0.0f : max;
        // The exact comparison relies on SetScrollOffset stopping at 0 and at the maximum; a step
        // that overshot the end would keep the loop going.
        while (lobby->scroller->ScrollOffset() != end) {
            lobby->scroller->SetScrollOffset(lobby->scroller->ScrollOffset() + step);
            Layout();
            ++steps;
            for (int index : lobby->scroller->VisibleRows()) {
                nodes.insert(lobby->scroller->RowNode(index));
                const UILevelScrollItem* r = Row(index);
                const int first = LobbyPath::FirstLevelOfRow(1000, index);
                // Catches a reused row that still carries the levels of its former place. The slot
                // is asked for without the mirrored flag, so this holds for a left-to-right
                // language.
                ASSERT_EQ(r->m_arrayLevelItem[LobbyPath::SlotOfEntry(index, 0)]->m_levelData->level, first) << index;
            }
        }
    }
    EXPECT_GE(steps, 2 * static_cast<int>(max / 97.0f)) << "every row passed through the view both ways";
    EXPECT_LE(lobby->scroller->CreatedRowCount(), ViewRows());
    EXPECT_LE(static_cast<int>(nodes.size()), ViewRows()) << "every row shown is one of the few built";
    EXPECT_GE(lobby->scroller->CreatedRowCount(), built);
}

TEST_F(SceneLobbyTest, ButtonsShowTheirStateNumberColourGiftAndStars) {
    OpenLobby([] {
        Progress(12);
        // Has to follow Progress, which rewrites the stars of every level and would put this back
        // to two.
        ProfileInPlay().data.level.GetLevelData(3)->saveData->star = 3;
    });
    struct Case {
        int level;
        bool complete, open, gift;
        engine::Color colour;
        int stars;
    };
    // Levels 5 and 15 both end a row, but only the closed one shows a gift, which takes the place
    // of its number. The text colour is checked even while the number is hidden.
    for (const Case& c : {Case{3, true, false, false, engine::Color::White(), 3},
                          Case{5, true, false, false, engine::Color::White(), 2},
                          Case{12, false, true, false, engine::Color::Black(), 0},
                          Case{14, false, false, false, engine::Color::Hex(0x27625D), 0},
                          Case{15, false, false, true, engine::Color::Hex(0x27625D), 0}}) {
        SCOPED_TRACE(c.level);
        UILevelItem* item = Item(c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_objComplete->ActiveSelf(), c.complete);
        EXPECT_EQ(item->m_objOpen->ActiveSelf(), c.open);
        EXPECT_EQ(item->m_objGift->ActiveSelf(), c.gift);
        EXPECT_EQ(item->m_textLevel->GetNode()->ActiveSelf(), !c.gift);
        EXPECT_EQ(item->m_textLevel->color, c.colour);
        int stars = 0;
        for (engine::Node* star : item->m_arrayStars) stars += star->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(stars, c.stars);
    }
}

TEST_F(SceneLobbyTest, TappingAClosedLevelDoesNothingAndAnOpenOneStartsIt) {
    OpenLobby([] { Progress(12); });
    Item(14)->m_btnLevel->Click();
    // As long as the wait after the tap on level 7 below, which is enough for the game to open, so
    // a load wrongly started here would show.
    Frames(60);
    EXPECT_EQ(SceneName(), SceneLobby::kSceneName);
    Item(7)->m_btnLevel->Click();  // a won level can be played again
    Frames(60);
    EXPECT_EQ(SceneName(), "SceneGame");
    EXPECT_EQ(Data::Play().level, 7);
}

TEST_F(SceneLobbyTest, TheGaugeCountsClearsSinceTheLastBonusAndTheButtonPaysOne) {
    OpenLobby([] {
        // The two counters have different units: clearLevel counts levels won, rewardClearLevel
        // counts bonuses taken at five clears each. What is left is 12 - 5 * taken, so the total
        // reads 12, then 7, then 2.
        ProfileInPlay().data.user.userData.saveData->clearLevel = 12;
        ProfileInPlay().data.user.userData.saveData->rewardClearLevel = 0;
    });
    EXPECT_FLOAT_EQ(lobby->m_rectBonusGaugeValue->sizeDelta.x, lobby->m_maxGaugeValue) << "full, not overfull";
    // The gauge and its label stop at 5, while the total beside them shows the whole unclaimed 12.
    EXPECT_TRUE(lobby->m_textBonusReward->text.ends_with("5/5"));
    EXPECT_EQ(lobby->m_textTotalBonusReward->text, "12/5");
    EXPECT_TRUE(lobby->m_objAlert->ActiveSelf());
    lobby->m_btnClearReward->Click();
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->rewardClearLevel, 1);
    EXPECT_EQ(lobby->m_textTotalBonusReward->text, "7/5");
    lobby->m_btnClearReward->Click();
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->rewardClearLevel, 2);
    EXPECT_EQ(lobby->m_textTotalBonusReward->text, "2/5");
    EXPECT_FALSE(lobby->m_objAlert->ActiveSelf());
    EXPECT_FLOAT_EQ(lobby->m_rectBonusGaugeValue->sizeDelta.x, lobby->m_maxGaugeValue * 2 / 5);
    lobby->m_btnClearReward->Click();
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->rewardClearLevel, 2) << "under five clears pays nothing";
}

// The alert lights on the very clear that makes the bonus payable, not one clear later.
TEST_F(SceneLobbyTest, TheBonusAlertLightsAtExactlyFiveClearsSinceTheLastBonus) {
    const struct {
        int clears;
        // Each bonus uses up five clears: 9 clears with 1 paid leave 4 and stay dark, 10 with 1
        // paid leave 5 and light the alert.
        int bonusesPaid;
        bool lit;
    } cases[] = {{0, 0, false}, {4, 0, false}, {5, 0, true}, {6, 0, true}, {9, 1, false}, {10, 1, true}};
    OpenLobby([] {});
    for (const auto& c : cases) {
        ProfileInPlay().data.user.userData.saveData->clearLevel = c.clears;
        ProfileInPlay().data.user.userData.saveData->rewardClearLevel = c.bonusesPaid;
        // Writing the save fields directly tells nobody, so the event is raised by hand to make
        // the lobby read them again.
        Controller::Reward::m_eventChangeRewardClearCount.Invoke();
        EXPECT_EQ(lobby->m_objAlert->ActiveSelf(), c.lit) << c.clears << " clears, " << c.bonusesPaid << " paid";
        EXPECT_EQ(lobby->m_objAlert->ActiveSelf(), Controller::Reward::CanGetClearReward(ProfileInPlay()))
            << "the alert says what the button pays, at " << c.clears;
    }
}

TEST_F(SceneLobbyTest, ThreeVideosAnHourPayGemsThenTheButtonCountsDownToTheRefill) {
    OpenLobby([] {});
    auto ads = std::make_unique<DesktopVideoAds>();
    ads->SetVideoSeconds(0.2f);
    // Taken before the move below empties `ads`; AdManager owns the service from then on, so the
    // pointer is good only until Shutdown.
    DesktopVideoAds* video = ads.get();
    AdManager::Instance().Init(std::move(ads));
    Frames(6);
    ASSERT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3);
    EXPECT_TRUE(lobby->m_objAdsRewardGemIcon->ActiveSelf());
    EXPECT_EQ(lobby->m_textAdsReward->text, "x50");
    EXPECT_FALSE(lobby->m_textAdsRewardTime->GetNode()->ActiveSelf());

    // Closed early: nothing paid, nothing used.
    lobby->m_btnAdsReward->Click();
    Frames(3);
    // Without a video in progress the early close would prove nothing; three frames are well short
    // of its 0.2 seconds.
    ASSERT_TRUE(video->IsPlaying());
    video->Close();
    Frames(10);
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->prevGem, 0);
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3);

    // Paid gems wait as pending ones until the reward popup's flight lands them: count both.
    auto& saved = *ProfileInPlay().data.user.userData.saveData;
    const int before = saved.gem + saved.prevGem;
    for (int watched = 1; watched <= 3; ++watched) {
        lobby->m_btnAdsReward->Click();
        Frames(40);
        EXPECT_EQ(saved.gem + saved.prevGem - before, 50 * watched);
    }
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);
    EXPECT_FALSE(lobby->m_objAdsRewardGemIcon->ActiveSelf());
    ASSERT_TRUE(lobby->m_textAdsRewardTime->GetNode()->ActiveSelf());
    // One second into the hour leaves 3599 seconds, shown as 59:59; the frames that follow give
    // the label time to update.
    AdvanceSeconds(1);
    Frames(20);
    EXPECT_EQ(lobby->m_textAdsRewardTime->text, "59:59");
    lobby->m_btnAdsReward->Click();
    // The same wait as for a paid video, so a fourth payment would already show in the total
    // below.
    Frames(40);
    EXPECT_FALSE(video->IsPlaying()) << "no video once the hour's three are used";
    EXPECT_EQ(saved.gem + saved.prevGem - before, 150);

    // Added to the second already passed, this takes the clock beyond the hour, and the count
    // returns to the full three.
    AdvanceSeconds(3600);
    Frames(20);
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3);
    EXPECT_TRUE(lobby->m_objAdsRewardGemIcon->ActiveSelf());
    EXPECT_FALSE(lobby->m_textAdsRewardTime->GetNode()->ActiveSelf());
}

// A service that reports the last video's reward twice must not pay a fourth video.
TEST_F(SceneLobbyTest, TheLastVideosRewardReportedTwicePaysOnce) {
    OpenLobby([] {});
    auto sdk = std::make_unique<endtest::HandVideoSdk>();
    endtest::HandVideoSdk* video = sdk.get();
    AdManager::Instance().Init(std::move(sdk));
    // This service reports nothing by itself: the test sends each notice, starting with the one
    // that says it is ready.
    video->notices.initialised(true);
    Frames(2);
    // Leaves a single video, so the first reward brings the count to zero and the repeated one
    // arrives with none left.
    ProfileInPlay().data.user.lobbyAdsRewardCount = 1;
    auto& saved = *ProfileInPlay().data.user.userData.saveData;
    const int before = saved.gem + saved.prevGem;
    lobby->m_btnAdsReward->Click();
    // No frame is stepped after the click, so the request must reach the service within it; the
    // notices below need its entry.
    ASSERT_EQ(video->shown.size(), 1u);
    video->notices.displayed(video->shown[0]);
    video->notices.rewarded(video->shown[0]);
    // Repeated before the video is hidden, while the same showing is still in progress. Paying
    // twice would give 100 instead of 50.
    video->notices.rewarded(video->shown[0]);
    video->notices.hidden(video->shown[0]);
    Frames(40);
    EXPECT_EQ(saved.gem + saved.prevGem - before, 50);
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);
}

TEST_F(SceneLobbyTest, TheBackKeyWithNoPopupOpenAsksWhetherToQuit) {
    OpenLobby([] {});
    // OpenLobby has closed the popups, the daily bonus included, so the key has none to close and
    // reaches the lobby's own answer.
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    Frames(30);
    EXPECT_NE(UIManager::Instance().GetOpenPopup<UIPopupExit>(), nullptr);
}

// Level 1 is at the bottom of the path: a finger pulling the path down brings the higher levels in.
TEST_F(SceneLobbyTest, AFingerPullingThePathDownBringsTheHigherLevelsIn) {
    OpenLobby([] { Progress(1); });
    const float before = lobby->scroller->ScrollOffset();
    ASSERT_EQ(before, lobby->scroller->MaxScrollOffset()) << "opened at the bottom";
    auto& ui = engine::UiEventSystem::Get();
    ASSERT_TRUE(ui.PointerDown(0, {360, 400}));
    // Ten moves of 40 carry the finger from 400 to 800, with a frame after each so that the list
    // follows it as a drag.
    for (int i = 1; i <= 10; ++i) {
        ui.PointerMove(0, {360, 400.0f + 40.0f * i});
        Frames(1);
    }
    ui.PointerUp(0, {360, 800});
    Frames(2);
    // Higher levels lie at smaller offsets, so the offset must fall. The finger travels 400, and
    // the bound asks for more than 300 of it.
    EXPECT_LT(lobby->scroller->ScrollOffset(), before - 300.0f) << "at least the finger's way";
    EXPECT_EQ(SceneName(), SceneLobby::kSceneName) << "a drag is no tap on a level";
}

}  // namespace
