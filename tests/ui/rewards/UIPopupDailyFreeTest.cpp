// The daily free gems: three video claims a day along the gauge, the fourth refused, and the
// claims reset by the first opening of a new day, also across midnight.

#include "data/Profile.h"
#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIPopupDailyFree.h"

namespace {

class UIPopupDailyFreeTest : public RewardFixture {
protected:
    static UIPopupDailyFree* Open() {
        auto* popup = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
        Seconds(0.5f);
        return popup;
    }
    static int Claims() { return UIPopupDailyFree::ClaimsToday(); }
    static int Gems(int claim) { return ProfileInPlay().data.dailyFree.GetDailyFreeRewardData(claim)->rewardCount; }
    // One video watched from the popup and its reward popup received.
    static void ClaimOnce(UIPopupDailyFree* popup) {
        popup->m_btnShowAds->Click();
        popup->m_btnShowAds->Click();
        FinishVideo();
        Settle();
        ASSERT_NE(RewardPopup(), nullptr);
        EXPECT_FALSE(RewardPopup()->m_btnAds->GetNode()->ActiveSelf()) << "no second video on a daily free claim";
        RewardPopup()->m_btnReceive->Click();
        Settle();
    }
};

TEST_F(UIPopupDailyFreeTest, ThreeVideoClaimsFillTheGaugeAndTheFourthIsRefused) {
    UIPopupDailyFree* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_arrayRewardText.size(), 3u);
    EXPECT_EQ(popup->m_arrayRewardText[2]->text, std::to_string(Gems(2)));
    EXPECT_FLOAT_EQ(popup->m_rectGauge->sizeDelta.x, 0.0f);
    EXPECT_EQ(popup->m_textAds->text, "Watch (0/3)");
    const float gauges[] = {popup->m_firstRewardGauge, popup->m_secondRewardGauge, popup->m_lastRewardGauge};
    int paid = 0;
    for (int claim = 0; claim < 3; ++claim) {
        ClaimOnce(popup);
        paid += Gems(claim);
        EXPECT_EQ(Claims(), claim + 1) << "one claim per video, however many presses";
        EXPECT_EQ(User().gem, paid);
        EXPECT_EQ(SavedGem(), paid);
        EXPECT_FLOAT_EQ(popup->m_rectGauge->sizeDelta.x, gauges[claim]);
    }
    EXPECT_EQ(popup->m_textAds->text, "Watch (3/3)");
    popup->m_btnShowAds->Click();
    Frames(3);
    EXPECT_FALSE(Ads().IsPlaying()) << "no fourth video today";
    EXPECT_EQ(Claims(), 3);
}

TEST_F(UIPopupDailyFreeTest, TheLastClaimAt2359AndTheNextDayAtMidnightStartsFromNone) {
    ProfileInPlay().data.dailyFree.dailyFreeData.saveData->rewardCount = 2;
    SetNow(2026, 3, 10, 23, 59, 0);
    UIPopupDailyFree* popup = Open();
    ClaimOnce(popup);
    EXPECT_EQ(Claims(), 3);
    popup->m_btnClose->Click();
    Settle();

    SetNow(2026, 3, 10, 23, 59, 59);
    popup = Open();
    EXPECT_EQ(popup->m_textAds->text, "Watch (3/3)") << "still the same day";
    UIManager::Instance().AndroidBackKey();
    Settle();

    SetNow(2026, 3, 11, 0, 0, 0);
    popup = Open();
    EXPECT_EQ(Claims(), 0) << "opening on the new day resets the claims first";
    EXPECT_EQ(popup->m_textAds->text, "Watch (0/3)");
    EXPECT_FLOAT_EQ(popup->m_rectGauge->sizeDelta.x, 0.0f);
    ClaimOnce(popup);
    EXPECT_EQ(User().gem, Gems(2) + Gems(0));
}

TEST_F(UIPopupDailyFreeTest, TheCloseEventRunsOnceWhenItIsNextHidden) {
    int ran = 0;
    UIPopupDailyFree* popup = Open();
    popup->SetCloseEvent([&ran] { ++ran; });
    popup->m_btnClose->Click();
    Settle();
    Open();
    UIManager::Instance().AndroidBackKey();
    Settle();
    EXPECT_EQ(ran, 1);
}

}  // namespace
