#include "data/MetaFixture.h"
#include "data/Profile.h"

class ShopRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        std::string error;
        ASSERT_TRUE(Table::LoadData(&error)) << error;
        // index, size, extra balls, level, price
        Table::Ball::tableBalls = {{0, 2, 0, 0, 0},    {1, 1, 0, 1, 0},  {2, 3, 0, 1, 300},
                                   {3, 2, 1, 20, 500}, {4, 1, 0, 20, 0}, {5, 3, 2, 50, 900}};
        Save::Load(ProfileInPlay().save);
        ProfileInPlay().Build();
        Controller::Init(ProfileInPlay());
    }
    static SaveBall& Ball(int i) { return *ProfileInPlay().data.ball.GetBallData(i)->saveData; }
    static void ClearUpTo(int level) {
        for (int l = 1; l <= level; ++l) Controller::Level::ClearLevel(ProfileInPlay(), {l, 10, 5, 20});
    }
};

TEST_F(ShopRules, FreshInstallOwnsTheFirstBallAndOpensLevelOneBalls) {
    EXPECT_EQ(Ball(0).state, 2);
    EXPECT_TRUE(Ball(0).isSelect);
    EXPECT_EQ(Ball(1).state, 2) << "free: owned at once";
    EXPECT_EQ(Ball(2).state, 1) << "priced: waiting to be bought";
    EXPECT_EQ(Ball(3).state, 0);
    EXPECT_EQ(ProfileInPlay().data.ball.listOpenBalls, (std::deque<int>{1, 2}));
    EXPECT_TRUE(ProfileInPlay().data.ball.isEnableOpenBall);
    EXPECT_TRUE(ProfileInPlay().data.ball.isNewOpenBall);
}

TEST_F(ShopRules, FirstClearOfTheOpeningLevelOpensAndQueues) {
    ProfileInPlay().data.ball.listOpenBalls.clear();
    ClearUpTo(19);
    EXPECT_EQ(Ball(3).state, 0);
    EventCounter alert(Controller::Shop::m_eventChangeNewBallAlert);
    ClearUpTo(20);
    EXPECT_EQ(Ball(3).state, 1);
    EXPECT_TRUE(ProfileInPlay().data.ball.GetBallData(3)->isNewOpenBall);
    EXPECT_EQ(Ball(4).state, 2);
    EXPECT_EQ(ProfileInPlay().data.ball.listOpenBalls, (std::deque<int>{3, 4}));
    EXPECT_EQ(alert.count, 2);
}

TEST_F(ShopRules, ABallMadeFreeSinceItOpenedIsOwned) {
    Table::Ball::tableBalls[2].require_gemstone = 0;
    ProfileInPlay().Build();
    Controller::Shop::CheckOpenBall(ProfileInPlay());
    EXPECT_EQ(Ball(2).state, 2);
}

TEST_F(ShopRules, BuyingAndSelecting) {
    EventCounter alert(Controller::Shop::m_eventChangeNewBallAlert);
    EventCounter ball(Controller::Shop::m_eventChangeBall);
    Controller::Shop::BuyBall(ProfileInPlay(), 2);
    EXPECT_EQ(Ball(2).state, 2);
    EXPECT_FALSE(ProfileInPlay().data.ball.GetBallData(2)->isNewOpenBall);
    Controller::Shop::BuyBall(ProfileInPlay(), 2);  // already owned: nothing but the alert event
    EXPECT_EQ(alert.count, 2);
    Controller::Shop::BuyBall(ProfileInPlay(), 3);  // still closed
    EXPECT_EQ(Ball(3).state, 0);
    Controller::Shop::SelectBall(ProfileInPlay(), 2);
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 2);
    EXPECT_FALSE(Ball(0).isSelect);
    EXPECT_EQ(ball.count, 1);
    Controller::Shop::SelectBall(ProfileInPlay(), 5);  // not owned
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 2);
}

TEST_F(ShopRules, SeeingTheListClearsTheAlerts) {
    Controller::Shop::ShowNewOpenBall(ProfileInPlay());
    EXPECT_FALSE(ProfileInPlay().data.ball.isNewOpenBall);
    for (const auto& b : ProfileInPlay().data.ball.ballDatas) EXPECT_FALSE(b.isNewOpenBall);
}

TEST_F(ShopRules, SelectionRepairAtStartUp) {
    Ball(1).isSelect = true;
    Ball(0).isSelect = false;
    Ball(2).state = 2;
    Ball(2).isSelect = true;
    Restart();
    EXPECT_TRUE(Ball(1).isSelect);
    EXPECT_FALSE(Ball(2).isSelect) << "only the first of two selections stays";
    for (auto& b : ProfileInPlay().save.ball.saveBalls) b.isSelect = false;
    Restart();
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 0);
    Ball(0).isSelect = false;
    Ball(5).isSelect = true;  // a ball never bought
    Restart();
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 0);
}

TEST_F(ShopRules, ShopAndPopupVideoCounters) {
    EXPECT_EQ(ProfileInPlay().data.user.shopAdsRewardCount, 3);
    EXPECT_EQ(ProfileInPlay().data.user.shopPopupAdsRewardCount, 3);
    EventCounter shop(Controller::Shop::m_eventChangeShopAdsRewardCount);
    for (int i = 0; i < 3; ++i) {
        Controller::Shop::ShowAdsReward(ProfileInPlay());
        Controller::Shop::ShowPopupAdsReward(ProfileInPlay());
    }
    EXPECT_EQ(shop.count, 1);
    EXPECT_EQ(ProfileInPlay().data.user.shopPopupAdsRewardCount, 0);
    AdvanceSeconds(1200);
    Restart();
    EXPECT_EQ(ProfileInPlay().data.user.shopAdsRewardCount, 0);
    EXPECT_EQ(ProfileInPlay().data.user.shopPopupAdsRewardCount, 0);
    AdvanceSeconds(2401);
    Controller::Shop::CheckPopupAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.shopPopupAdsRewardCount, 3);
}
