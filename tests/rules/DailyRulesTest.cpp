#include "data/GameTypes.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"

class DailyRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
    }
    static int State(int index) { return ProfileInPlay().data.playTime.GetPlayTimeData(index)->saveData->state; }
    // Rewards of 5, 10 and 20 minutes.
    static void ThreePlayTimeRewards() {
        Table::PlayTime::tablePlayTimes = {{0, 5, 10}, {1, 10, 20}, {2, 20, 40}};
        ProfileInPlay().Build();
    }
};

TEST_F(DailyRules, DailyBonusCyclesThroughSevenSlots) {
    ASSERT_EQ(ProfileInPlay().data.dailyBonus.dailyBonusRewardDatas.size(), 7u);
    ProfileInPlay().save.dailyBonus.saveDailyBonus = {true, 6};
    Controller::DailyBonus::GetReward(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().save.dailyBonus.saveDailyBonus.nextReward, 0);
    EXPECT_FALSE(ProfileInPlay().save.dailyBonus.saveDailyBonus.enableReward);
    EXPECT_EQ(User().prevGem, ProfileInPlay().data.dailyBonus.GetDailyBonusReward(6)->count);
}

TEST_F(DailyRules, DailyBonusPaysOncePerRollover) {
    Controller::DailyBonus::SetNewDate(ProfileInPlay());
    Controller::DailyBonus::SetNewDate(ProfileInPlay());  // two rollovers unclaimed: still one bonus
    Controller::DailyBonus::GetReward(ProfileInPlay());
    const int paid = User().prevGem;
    Controller::DailyBonus::GetReward(ProfileInPlay());
    EXPECT_EQ(User().prevGem, paid);
    EXPECT_EQ(ProfileInPlay().save.dailyBonus.saveDailyBonus.nextReward, 1);
}

TEST_F(DailyRules, ThreeDailyFreeClaimsThenNone) {
    EventCounter changed(Controller::DailyFree::m_eventChangeDailyFree);
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        Controller::DailyFree::GetReward(ProfileInPlay());
        EXPECT_EQ(ProfileInPlay().data.dailyFree.currentReward,
                  ProfileInPlay().data.dailyFree.GetDailyFreeRewardData(i)->rewardCount);
        total += ProfileInPlay().data.dailyFree.currentReward;
    }
    Controller::DailyFree::GetReward(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount, 3);
    EXPECT_EQ(User().prevGem, total);
    EXPECT_EQ(Controller::DailyFree::MostGemsADay(), total) << "the popups promise what the claims pay";
    EXPECT_EQ(changed.count, 3);
    Controller::DailyFree::SetNewDate(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount, 0);
}

// The free gems open by themselves at most `perDay` times a day, never once the day's claims are
// spent, and the count starts again with the next day.
TEST_F(DailyRules, TheDailyFreeOfferComesAsOftenADayAsAllowedAndOnlyWithClaimsLeft) {
    EXPECT_TRUE(Controller::DailyFree::TakeOffer(ProfileInPlay(), 1));
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(ProfileInPlay(), 1)) << "once a day";
    EXPECT_TRUE(Controller::DailyFree::TakeOffer(ProfileInPlay(), 2)) << "a looser cap allows a second";
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(ProfileInPlay(), 0));
    Controller::DailyFree::SetNewDate(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.dailyFree.dailyFreeData.saveData->offersToday, 0);
    for (int i = 0; i < MetaConst::dailyFreeClaims; ++i) Controller::DailyFree::GetReward(ProfileInPlay());
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(ProfileInPlay(), 1)) << "nothing left to offer today";
    EXPECT_EQ(ProfileInPlay().data.dailyFree.dailyFreeData.saveData->offersToday, 0)
        << "a refused offer is not counted";
}

TEST_F(DailyRules, PlayTimeRewardsUnlockByMinutes) {
    ThreePlayTimeRewards();
    EventCounter changed(Controller::PlayTime::m_eventChangePlayTime);
    for (int i = 0; i < 600; ++i) Controller::PlayTime::AddPlayTime(ProfileInPlay(), 1.0f);
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(State(1), 1);
    EXPECT_EQ(State(2), 0);
    EXPECT_EQ(changed.count, 2) << "once per reward enabled";
    EXPECT_TRUE(Controller::PlayTime::IsAnyEnableReward(ProfileInPlay()));
}

TEST_F(DailyRules, PausedTimeDoesNotCount) {
    ThreePlayTimeRewards();
    for (int i = 0; i < 3600; ++i) Controller::PlayTime::AddPlayTime(ProfileInPlay(), 0.0f);  // time scale 0
    Controller::PlayTime::AddPlayTime(ProfileInPlay(), -5.0f);
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 0.0f);
}

TEST_F(DailyRules, ClaimingTheLastRewardRestartsTheCycle) {
    ThreePlayTimeRewards();
    Controller::PlayTime::AddPlayTime(ProfileInPlay(), 20 * 60);
    Controller::PlayTime::GetPlayTimeReward(ProfileInPlay(), 0);
    EXPECT_EQ(State(0), 2) << "the 5-minute reward alone does not restart";
    EXPECT_EQ(User().prevGem, 10);
    Controller::PlayTime::GetPlayTimeReward(ProfileInPlay(), 2);
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(State(1), 0);
    EXPECT_EQ(State(2), 0);
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 0.0f);
    EXPECT_EQ(User().prevGem, 50);
}

TEST_F(DailyRules, AClaimNotYetEarnedPaysNothing) {
    ThreePlayTimeRewards();
    Controller::PlayTime::GetPlayTimeReward(ProfileInPlay(), 1);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(State(1), 0);
}

TEST_F(DailyRules, AnUnclaimedRewardIsLostWithTheProcess) {
    ThreePlayTimeRewards();
    Controller::PlayTime::AddPlayTime(ProfileInPlay(), 6 * 60);
    ASSERT_EQ(State(0), 1);
    Restart();
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 0.0f);
}
