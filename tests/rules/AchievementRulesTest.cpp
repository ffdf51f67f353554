#include "data/MetaFixture.h"
#include "data/Profile.h"

class AchievementRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
        // One repeating kind (every 5 events) and one daily kind (3 events a day).
        Table::Achievement::tableAchievements = {{0, 0, 5, 40, "Achievement_LEVEL_CLEAR"},
                                                 {1, 1, 3, 25, "Achievement_USE_ITEM"}};
        ProfileInPlay().Build();
    }
    static AchievementData& A(int type) { return *ProfileInPlay().data.achievement.GetAchievementData(type); }
    static void Events(int type, int n) {
        for (int i = 0; i < n; ++i) Controller::Achievement::AddAchievement(ProfileInPlay(), type, 7);
    }
};

TEST_F(AchievementRules, RepeatingKindPaysOncePerWholeMultiple) {
    Events(0, 12);
    EXPECT_EQ(A(0).saveData->achievementCount, 12) << "each call counts one event";
    EXPECT_EQ(A(0).rewardState, 1);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 0);
    EXPECT_EQ(A(0).rewardState, 1);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 0);
    EXPECT_EQ(A(0).rewardState, 0);
    EXPECT_EQ(User().prevGem, 80);
    EventCounter changed(Controller::Achievement::m_eventChangeAchievement);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 0);
    EXPECT_EQ(User().prevGem, 80);
    EXPECT_EQ(changed.count, 0) << "a refused claim raises nothing";
}

TEST_F(AchievementRules, DailyKindPaysOnceADay) {
    Events(1, 3);
    EXPECT_EQ(A(1).rewardState, 1);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 1);
    EXPECT_EQ(A(1).rewardState, 2);
    Events(1, 5);
    EXPECT_EQ(A(1).rewardState, 2);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 1);
    EXPECT_EQ(User().prevGem, 25);
    Restart();  // the state is rebuilt from the saved counters
    EXPECT_EQ(A(1).rewardState, 2);
    Controller::Achievement::SetNewDate(ProfileInPlay());
    EXPECT_EQ(A(1).rewardState, 0);
    EXPECT_EQ(A(1).saveData->achievementCount, 0);
    EXPECT_EQ(A(1).saveData->rewardCount, 0);
}

TEST_F(AchievementRules, DailyResetLeavesRepeatingKinds) {
    Events(0, 3);
    Controller::Achievement::SetNewDate(ProfileInPlay());
    EXPECT_EQ(A(0).saveData->achievementCount, 3);
}

TEST_F(AchievementRules, KindsWithoutARowAreIgnored) {
    EventCounter changed(Controller::Achievement::m_eventChangeAchievement);
    Controller::Achievement::AddAchievement(ProfileInPlay(), 5, 1);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 5);
    EXPECT_EQ(changed.count, 0);
}

TEST_F(AchievementRules, AnyEnableReward) {
    EXPECT_FALSE(Controller::Achievement::IsAnyEnableReward(ProfileInPlay()));
    Events(1, 3);
    EXPECT_TRUE(Controller::Achievement::IsAnyEnableReward(ProfileInPlay()));
}

TEST_F(AchievementRules, StartUpReportsGameServiceAchievementsUpToTheLastClear) {
    std::vector<std::string> reported;
    Controller::Hooks().reportAchievement = [&](const std::string& id) { reported.push_back(id); };
    Table::Achievement::tableAchievementGameServices = {{0, "i1", "a1", 1},    {1, "i5", "a5", 5},
                                                        {2, "i10", "a10", 10}, {3, "i20", "a20", 20},
                                                        {4, "i30", "a30", 30}, {5, "i40", "a40", 40}};
    ProfileInPlay().Build();
    Controller::Init(ProfileInPlay());
    EXPECT_TRUE(reported.empty()) << "a fresh install has cleared nothing, not level 1";
    reported.clear();
    for (int l = 1; l <= 30; ++l) ProfileInPlay().save.level.levels[static_cast<std::size_t>(l - 1)].state = 2;
    ProfileInPlay().Build();
    Controller::Init(ProfileInPlay());
    const std::string id = ProfileInPlay().data.achievement.achievementGameServiceDatas[4].GetID();
    EXPECT_EQ(reported.size(), 5u);
    EXPECT_EQ(reported.back(), id);
}

TEST_F(AchievementRules, VisitingTheShopTwiceCountsTwo) {
    ResetHolders();
    StartUp();  // the packaged table
    Controller::Achievement::AddAchievement(ProfileInPlay(), 2);
    Controller::Achievement::AddAchievement(ProfileInPlay(), 2);
    EXPECT_EQ(ProfileInPlay().data.achievement.GetAchievementData(2)->saveData->achievementCount, 2);
}
