#include "data/MetaFixture.h"
#include "data/Profile.h"

class LevelRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
        for (int l = 1; l <= 6; ++l) Clear(l, 100);  // levels 1 to 6 done, 7 open
    }
    static void Clear(int level, int score) { Controller::Level::ClearLevel(ProfileInPlay(), {level, score, 50, 150}); }
    static LevelData& Level(int l) { return *ProfileInPlay().data.level.GetLevelData(l); }
    static int LevelClears() {
        return ProfileInPlay().data.achievement.GetAchievementData(0)->saveData->achievementCount;
    }
};

TEST_F(LevelRules, FirstClearCompletesOpensTheNextAndCounts) {
    ASSERT_EQ(Level(7).saveData->state, 1);
    const int clears = User().clearLevel;
    const int counted = LevelClears();
    Clear(7, 100);
    EXPECT_EQ(Level(7).saveData->state, 2);
    EXPECT_EQ(Level(7).saveData->star, 2);
    EXPECT_EQ(Level(8).saveData->state, 1);
    EXPECT_EQ(User().clearLevel, clears + 1);
    EXPECT_EQ(LevelClears(), counted + 1);
}

TEST_F(LevelRules, ReplaysKeepTheBestStarsAndCountNothing) {
    Clear(7, 100);
    const int clears = User().clearLevel;
    const int counted = LevelClears();
    Clear(7, 151);
    EXPECT_EQ(Level(7).saveData->star, 3);
    EXPECT_EQ(Level(7).prevStarCount, 2);
    Clear(7, 10);
    EXPECT_EQ(Level(7).saveData->star, 3);
    EXPECT_EQ(Level(7).prevStarCount, 3);
    EXPECT_EQ(User().clearLevel, clears);
    EXPECT_EQ(LevelClears(), counted);
}

TEST_F(LevelRules, EachClearKeepsTheHighestScoreAndRemembersTheOneBeforeIt) {
    struct Step {
        int score, best, bestBefore;
    };
    for (const Step s : {Step{100, 100, 0}, Step{60, 100, 100}, Step{151, 151, 100}, Step{151, 151, 151}}) {
        SCOPED_TRACE(s.score);
        Clear(8, s.score);
        EXPECT_EQ(Level(8).saveData->bestScore, s.best);
        EXPECT_EQ(Level(8).prevBestScore, s.bestBefore);
    }
    EXPECT_EQ(Level(9).saveData->bestScore, 0) << "another level's best is its own";
}

TEST_F(LevelRules, StarThresholds) {
    struct Case {
        int score, stars;
    } cases[] = {{151, 3}, {150, 2}, {50, 2}, {49, 1}, {0, 1}};
    for (const auto& c : cases) EXPECT_EQ(Controller::Level::StarCount({1, c.score, 50, 150}), c.stars) << c.score;
}

TEST_F(LevelRules, TheLastLevelOpensNothingFurther) {
    for (auto& l : ProfileInPlay().save.level.levels) l.state = 2;
    ProfileInPlay().save.level.levels[999].state = 1;
    Clear(1000, 10);
    EXPECT_EQ(Level(1000).saveData->state, 2);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastClearLevelData()->level, 1000);
}

TEST_F(LevelRules, GameServiceAchievementsReportedOnTheirLevel) {
    std::vector<std::string> reported;
    Controller::Hooks().reportAchievement = [&](const std::string& id) { reported.push_back(id); };
    ProfileInPlay().data.achievement.achievementGameServiceDatas = {{0, "ios7", "aos7", 7}, {1, "ios8", "aos8", 8}};
    Clear(7, 100);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], ProfileInPlay().data.achievement.achievementGameServiceDatas[0].GetID());
    Clear(7, 100);
    EXPECT_EQ(reported.size(), 1u) << "a replay reports nothing";
}

TEST_F(LevelRules, VideoSplashFlagSurvivesARestartUntilTheClear) {
    EventCounter changed(Controller::Level::m_eventChangeEnableSplashAds);
    Controller::Level::SetEnableAdsSplash(ProfileInPlay(), 7, true);
    EXPECT_EQ(changed.count, 1);
    Restart();
    EXPECT_TRUE(Level(7).saveData->enableAdsSplash);
    Clear(7, 100);
    EXPECT_FALSE(Level(7).saveData->enableAdsSplash);
}

TEST_F(LevelRules, TheParameterlessCallsReadTheGameInProgress) {
    Controller::Level::ClearLevel(ProfileInPlay());  // no game hook: nothing happens
    EXPECT_EQ(Level(7).saveData->state, 1);
    Controller::Hooks().currentGame = [] { return LevelResult{7, 200, 50, 150}; };
    Controller::Level::SetEnableAdsSplash(ProfileInPlay(), true);
    EXPECT_TRUE(Level(7).saveData->enableAdsSplash);
    Controller::Level::ClearLevel(ProfileInPlay());
    EXPECT_EQ(Level(7).saveData->star, 3);
}

// ---- Clear bonus every five first clears ----

TEST_F(LevelRules, ClearBonusProgressAndPayment) {
    User() = {0, 0, 9, 0, 0};
    EXPECT_EQ(Controller::Reward::ClearRewardProgress(ProfileInPlay()), 9);
    EventCounter paid(Controller::Reward::m_eventChangeRewardClearCount);
    EXPECT_FALSE(Controller::Reward::GetClearReward(ProfileInPlay()).IsEmpty());
    EXPECT_EQ(paid.count, 1);
    EXPECT_EQ(Controller::Reward::ClearRewardProgress(ProfileInPlay()), 4);
    EXPECT_FALSE(Controller::Reward::CanGetClearReward(ProfileInPlay()));
    EXPECT_TRUE(Controller::Reward::GetClearReward(ProfileInPlay()).IsEmpty()) << "a second tap pays nothing";
    EXPECT_EQ(User().rewardClearLevel, 1);
}

TEST_F(LevelRules, ClearBonusPaysByItsType) {
    ProfileInPlay().data.level.clearRewardDatas = {{0, 2, 0, 3}, {1, 1, 0, 120}, {2, 0, 3, 2}};
    User() = {0, 0, 15, 0, 0};
    const int aims = ProfileInPlay().data.item.GetItemData(3)->saveData->count;
    const Receipt balls = Controller::Reward::GetClearReward(ProfileInPlay());
    EXPECT_EQ(User().additiveBall, 3);
    EXPECT_EQ(balls.balls, 3);
    const Receipt gems = Controller::Reward::GetClearReward(ProfileInPlay());
    EXPECT_EQ(User().prevGem, 120);
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(gems.pendingGems, 120);
    EXPECT_EQ(gems.gems, 0) << "the gems wait for their flight";
    const Receipt items = Controller::Reward::GetClearReward(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.item.GetItemData(3)->saveData->count, aims + 2) << "items at once";
    EXPECT_EQ(items.itemType, 3);
    EXPECT_EQ(items.items, 2);
}

TEST_F(LevelRules, NoBonusBeyondTheTable) {
    User() = {0, 0, 1000, 200, 0};
    EXPECT_EQ(Controller::Reward::ClearRewardProgress(ProfileInPlay()), 0);
    User() = {0, 0, 2000, 200, 0};  // a damaged save claims more clears than levels
    EXPECT_FALSE(Controller::Reward::CanGetClearReward(ProfileInPlay()));
    EXPECT_TRUE(Controller::Reward::GetClearReward(ProfileInPlay()).IsEmpty());
    EXPECT_EQ(User().rewardClearLevel, 200);
}
