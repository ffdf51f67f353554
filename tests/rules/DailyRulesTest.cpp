#include "data/GameTypes.h"
#include "data/MetaFixture.h"

class DailyRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
    }
    static int State(int index) { return Data::PlayTime::GetPlayTimeData(index)->saveData->state; }
    // Rewards of 5, 10 and 20 minutes.
    static void ThreePlayTimeRewards() {
        Table::PlayTime::tablePlayTimes = {{0, 5, 10}, {1, 10, 20}, {2, 20, 40}};
        Data::LoadData();
    }
};

TEST_F(DailyRules, DailyBonusCyclesThroughSevenSlots) {
    ASSERT_EQ(Data::DailyBonus::dailyBonusRewardDatas.size(), 7u);
    Save::DailyBonus::saveDailyBonus = {true, 6};
    Controller::DailyBonus::GetReward();
    EXPECT_EQ(Save::DailyBonus::saveDailyBonus.nextReward, 0);
    EXPECT_FALSE(Save::DailyBonus::saveDailyBonus.enableReward);
    EXPECT_EQ(User().prevGem, Data::DailyBonus::GetDailyBonusReward(6)->count);
}

TEST_F(DailyRules, DailyBonusPaysOncePerRollover) {
    Controller::DailyBonus::SetNewDate();
    Controller::DailyBonus::SetNewDate();  // two rollovers unclaimed: still one bonus
    Controller::DailyBonus::GetReward();
    const int paid = User().prevGem;
    Controller::DailyBonus::GetReward();
    EXPECT_EQ(User().prevGem, paid);
    EXPECT_EQ(Save::DailyBonus::saveDailyBonus.nextReward, 1);
}

TEST_F(DailyRules, ThreeDailyFreeClaimsThenNone) {
    EventCounter changed(Controller::DailyFree::m_eventChangeDailyFree);
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        Controller::DailyFree::GetReward();
        EXPECT_EQ(Data::DailyFree::currentReward, Data::DailyFree::GetDailyFreeRewardData(i)->rewardCount);
        total += Data::DailyFree::currentReward;
    }
    Controller::DailyFree::GetReward();
    EXPECT_EQ(Save::DailyFree::saveDailyFree.rewardCount, 3);
    EXPECT_EQ(User().prevGem, total);
    EXPECT_EQ(Controller::DailyFree::MostGemsADay(), total) << "the popups promise what the claims pay";
    EXPECT_EQ(changed.count, 3);
    Controller::DailyFree::SetNewDate();
    EXPECT_EQ(Save::DailyFree::saveDailyFree.rewardCount, 0);
}

// The free gems open by themselves at most `perDay` times a day, never once the day's claims are
// spent, and the count starts again with the next day.
TEST_F(DailyRules, TheDailyFreeOfferComesAsOftenADayAsAllowedAndOnlyWithClaimsLeft) {
    EXPECT_TRUE(Controller::DailyFree::TakeOffer(1));
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(1)) << "once a day";
    EXPECT_TRUE(Controller::DailyFree::TakeOffer(2)) << "a looser cap allows a second";
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(0));
    Controller::DailyFree::SetNewDate();
    EXPECT_EQ(Data::DailyFree::dailyFreeData.saveData->offersToday, 0);
    for (int i = 0; i < MetaConst::dailyFreeClaims; ++i) Controller::DailyFree::GetReward();
    EXPECT_FALSE(Controller::DailyFree::TakeOffer(1)) << "nothing left to offer today";
    EXPECT_EQ(Data::DailyFree::dailyFreeData.saveData->offersToday, 0) << "a refused offer is not counted";
}

TEST_F(DailyRules, PlayTimeRewardsUnlockByMinutes) {
    ThreePlayTimeRewards();
    EventCounter changed(Controller::PlayTime::m_eventChangePlayTime);
    for (int i = 0; i < 600; ++i) Controller::PlayTime::AddPlayTime(1.0f);
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(State(1), 1);
    EXPECT_EQ(State(2), 0);
    EXPECT_EQ(changed.count, 2) << "once per reward enabled";
    EXPECT_TRUE(Controller::PlayTime::IsAnyEnableReward());
}

TEST_F(DailyRules, PausedTimeDoesNotCount) {
    ThreePlayTimeRewards();
    for (int i = 0; i < 3600; ++i) Controller::PlayTime::AddPlayTime(0.0f);  // time scale 0
    Controller::PlayTime::AddPlayTime(-5.0f);
    EXPECT_EQ(Data::User::playTime, 0.0f);
}

TEST_F(DailyRules, ClaimingTheLastRewardRestartsTheCycle) {
    ThreePlayTimeRewards();
    Controller::PlayTime::AddPlayTime(20 * 60);
    Controller::PlayTime::GetPlayTimeReward(0);
    EXPECT_EQ(State(0), 2) << "the 5-minute reward alone does not restart";
    EXPECT_EQ(User().prevGem, 10);
    Controller::PlayTime::GetPlayTimeReward(2);
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(State(1), 0);
    EXPECT_EQ(State(2), 0);
    EXPECT_EQ(Data::User::playTime, 0.0f);
    EXPECT_EQ(User().prevGem, 50);
}

TEST_F(DailyRules, AClaimNotYetEarnedPaysNothing) {
    ThreePlayTimeRewards();
    Controller::PlayTime::GetPlayTimeReward(1);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(State(1), 0);
}

TEST_F(DailyRules, AnUnclaimedRewardIsLostWithTheProcess) {
    ThreePlayTimeRewards();
    Controller::PlayTime::AddPlayTime(6 * 60);
    ASSERT_EQ(State(0), 1);
    Restart();
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(Data::User::playTime, 0.0f);
}
