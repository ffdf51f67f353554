// The ball-opened and ball-bought popups on their shipped templates.

#include <deque>

#include "data/Profile.h"
#include "text/TranslateManager.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

namespace {

class BallPopupsTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
        UIManager::Instance().CloseAllPopup();  // the lobby's own opening of today's bonus
    }
};

// As a cleared game hands out its queued balls: one popup each, the next from the close action
// of the one before, the result last.
TEST_F(BallPopupsTest, AChainOfTwoNewBallsShowsEachInTurnThenHandsOver) {
    std::deque<int> queued = {10, 15};
    std::vector<std::string> shown;
    std::function<void()> showNext = [&] {
        if (queued.empty()) {
            shown.push_back("result");
            return;
        }
        const int ball = queued.front();
        queued.pop_front();
        auto* popup = UIManager::Instance().OpenPopup<UIPopupOpenBall>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(ball, showNext);
        shown.push_back(popup->m_imgIcon->sprite + " " + popup->m_textAddBall->text);
    };
    showNext();
    Frames(24);
    auto* popup = UIManager::Instance().GetOpenPopup<UIPopupOpenBall>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_btnOK->Click());
    EXPECT_EQ(shown.size(), 1u) << "the next waits for the closing clip";
    Frames(20);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupOpenBall>(), popup) << "the same popup, opened again";
    Frames(24);
    UIManager::Instance().AndroidBackKey();
    Frames(20);
    const std::vector<std::string> expected = {"balls/ball_10 Balls +1", "balls/ball_15 Balls +1", "result"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
}

TEST_F(BallPopupsTest, ABallThatAddsNoBallsShowsNoBallLine) {
    // Ball 1 opens at level 1 as a new look only; ball 10 adds one ball. The popup is reused between them.
    for (const auto& [ball, shows] : {std::pair{1, false}, std::pair{10, true}, std::pair{1, false}}) {
        auto* popup = UIManager::Instance().OpenPopup<UIPopupOpenBall>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(ball, {});
        EXPECT_EQ(popup->m_textAddBall->GetNode()->ActiveSelf(), shows) << "ball " << ball;
        UIManager::Instance().CloseAllPopup();
        Frames(2);
    }
}

// The popup tells what the shop will do with the ball: a free one is already owned and is only
// selected there, a priced one waits to be bought (it once promised a sale for free balls too).
TEST_F(BallPopupsTest, TheOpenedBallsTextSaysWhatTheShopOffersForIt) {
    const std::string select = TranslateManager::Instance().GetTranslateText(UIPopupOpenBall::kExplainFreeKey);
    const std::string buy = TranslateManager::Instance().GetTranslateText("Normal154");
    ASSERT_NE(select, buy);
    for (const auto& [ball, free] :
         {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}, std::pair{4, false}}) {
        SCOPED_TRACE(ball);
        ASSERT_EQ(ProfileInPlay().data.ball.GetBallData(ball)->price == 0, free) << "the ball table changed";
        auto* popup = UIManager::Instance().OpenPopup<UIPopupOpenBall>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(ball, {});
        EXPECT_EQ(popup->m_textExplain->text, free ? select : buy);
        UIManager::Instance().CloseAllPopup();
        Frames(2);
    }
}

TEST_F(BallPopupsTest, ABoughtBallRunsTheBuyersActionOnceHoweverItIsLeft) {
    const BallData* ball = ProfileInPlay().data.ball.GetBallData(30);
    ASSERT_NE(ball, nullptr);
    for (const bool byBackKey : {false, true}) {
        int received = 0;
        auto* popup = UIManager::Instance().OpenPopup<UIPopupGetItem>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(*ball, [&received] { ++received; });
        EXPECT_FALSE(popup->m_btnReceive->Click()) << "not before it has opened";
        Frames(24);
        EXPECT_EQ(popup->m_textAddBall->text, "Balls +2");
        if (byBackKey) {
            UIManager::Instance().AndroidBackKey();
            UIManager::Instance().AndroidBackKey();
        } else {
            popup->m_btnReceive->Click();
            popup->m_btnReceive->Click();
        }
        Frames(20);
        EXPECT_EQ(received, 1) << (byBackKey ? "back key" : "button");
        EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
    }
}

}  // namespace

namespace {

// The game's own request: "OpenBall" with the ball index, each popup's close action asking for the
// next one, the result after the last.
TEST_F(BallPopupsTest, TheGamesOpenBallRequestsChainTwoNewBallsThenTheResult) {
    IngamePopupRoutes::Bind();
    std::deque<int> queued = {10, 15};
    std::vector<std::string> shown;
    std::function<void()> next = [&] {
        if (queued.empty()) {
            shown.push_back("result");
            return;
        }
        PopupRequest request{"OpenBall", queued.front()};
        queued.pop_front();
        request.onClose = next;
        IngameMeta::Get().openPopup(request);
        auto* popup = UIManager::Instance().GetOpenPopup<UIPopupOpenBall>();
        ASSERT_NE(popup, nullptr);
        shown.push_back(popup->m_imgIcon->sprite);
    };
    next();
    for (int i = 0; i < 2; ++i) {
        Frames(24);
        auto* popup = UIManager::Instance().GetOpenPopup<UIPopupOpenBall>();
        ASSERT_NE(popup, nullptr);
        popup->m_btnClose->Click();
        popup->m_btnOK->Click();  // the second tap of a double tap
        Frames(20);
    }
    const std::vector<std::string> expected = {"balls/ball_10", "balls/ball_15", "result"};
    EXPECT_EQ(shown, expected) << "each ball once, then the result once";
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
}

}  // namespace
