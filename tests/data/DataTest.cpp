#include "data/MetaFixture.h"
#include "data/Profile.h"

class DataTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        std::string error;
        ASSERT_TRUE(Table::LoadData(&error)) << error;
    }
    static std::string LevelsJson(int completeUpTo, int total, int openAt = 0) {
        std::string s = "[";
        for (int l = 1; l <= total; ++l) {
            const int state = l <= completeUpTo ? 2 : (l == openAt ? 1 : 0);
            s += (l > 1 ? "," : "") + std::string(R"({"level":)") + std::to_string(l) + R"(,"star":1,"state":)" +
                 std::to_string(state) + "}";
        }
        return s + "]";
    }
};

TEST_F(DataTest, FirstStartUpCompletesEveryDocument) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    ASSERT_EQ(ProfileInPlay().save.level.levels.size(), 1000u);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(1)->saveData->state, 1);
    for (int l = 2; l <= 1000; ++l) ASSERT_EQ(ProfileInPlay().data.level.GetLevelData(l)->saveData->state, 0) << l;
    ASSERT_EQ(ProfileInPlay().save.ball.saveBalls.size(), Table::Ball::tableBalls.size());
    EXPECT_EQ(ProfileInPlay().data.ball.ballDatas[0].saveData->state, 2);
    ASSERT_EQ(ProfileInPlay().save.item.itemSaves.size(), 4u);
    for (const auto& item : ProfileInPlay().data.item.items) {
        EXPECT_EQ(item.saveData->count, Table::Item::tableItems[static_cast<std::size_t>(item.index)].count);
        EXPECT_EQ(item.saveData->prevAddCount, 0);
    }
    EXPECT_EQ(ProfileInPlay().save.achievement.saveAchievements.size(), Table::Achievement::tableAchievements.size());
    EXPECT_EQ(ProfileInPlay().save.playTime.savePlayTimes.size(), Table::PlayTime::tablePlayTimes.size());
}

TEST_F(DataTest, TheLevelAfterTheLastClearIsOpened) {
    Prefs().SetString("level", LevelsJson(5, 1000));
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(6)->saveData->state, 1);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(7)->saveData->state, 0);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastOpenLevelData()->level, 6);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastClearLevelData()->level, 5);
}

TEST_F(DataTest, AnOpenLevelBeforeTheFirstClosedOneIsKept) {
    Prefs().SetString("level", LevelsJson(3, 10, 4));
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(4)->saveData->state, 1);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(5)->saveData->state, 0);
    EXPECT_EQ(ProfileInPlay().save.level.levels.size(), 1000u) << "missing levels are appended";
}

TEST_F(DataTest, EveryLevelCompleteOpensNothing) {
    Prefs().SetString("level", LevelsJson(1000, 1000));
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.level.GetLastOpenLevelData()->level, 1000);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastOpenLevelData()->saveData->state, 2);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastClearLevelData()->level, 1000);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(0), nullptr);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(1001), nullptr);
}

TEST_F(DataTest, NothingClearedCountsAsLevelOne) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.level.GetLastClearLevelData()->level, 1);
}

TEST_F(DataTest, PlayTimeRewardsEarnedButUnclaimedMustBeEarnedAgain) {
    Prefs().SetString("playTime", R"([{"index":0,"state":1},{"index":1,"state":2},{"index":2,"state":0}])");
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.playTime.GetPlayTimeData(0)->saveData->state, 0);
    EXPECT_EQ(ProfileInPlay().data.playTime.GetPlayTimeData(1)->saveData->state, 2);
    EXPECT_EQ(ProfileInPlay().data.playTime.GetPlayTimeData(2)->saveData->state, 0);
}

TEST_F(DataTest, AchievementRewardStates) {
    struct Case {
        int repeat, complete, count, claimed, state;
    } cases[] = {
        {0, 3, 7, 1, 1},  {0, 3, 7, 2, 0},
        {0, 5, 12, 0, 1}, {0, 5, 12, 1, 1},
        {0, 5, 12, 2, 0}, {1, 3, 2, 0, 0},
        {1, 3, 3, 0, 1},  {1, 3, 9, 1, 2},
        {7, 1, 9, 0, 0},  {0, 1, 2'000'000'000, 2'000'000'000, 0},  // no overflow in complete * claimed
    };
    for (const auto& c : cases) {
        SaveAchievement s{0, c.claimed, c.count};
        EXPECT_EQ(ProfileInPlay().data.achievement.RewardState(c.repeat, c.complete, s), c.state)
            << c.repeat << " " << c.complete << " " << c.count << " " << c.claimed;
    }
}

TEST_F(DataTest, RuntimeRecordsShareTheSavedRecords) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    ProfileInPlay().data.level.GetLevelData(3)->saveData->star = 2;
    ProfileInPlay().SaveData();
    EXPECT_NE(Prefs().GetString("level", "").find(R"({"level":3,"star":2)"), std::string::npos);
}

TEST_F(DataTest, BallsCarryTheirTableValues) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    EXPECT_EQ(BallData::GetRadius(1), 11);
    EXPECT_EQ(BallData::GetRadius(2), 12);
    EXPECT_EQ(BallData::GetRadius(3), 13);
    EXPECT_EQ(BallData::GetRadius(9), 12);
    for (const auto& row : Table::Ball::tableBalls) {
        const BallData* b = ProfileInPlay().data.ball.GetBallData(row.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->price, row.require_gemstone);
        EXPECT_EQ(b->openLevel, row.require_level);
        EXPECT_EQ(b->addBallCount, row.optionball_count);
        EXPECT_EQ(b->radius, BallData::GetRadius(row.size));
    }
    EXPECT_EQ(ProfileInPlay().data.ball.GetBallData(999), nullptr);
}

TEST_F(DataTest, FreeItemsTeachEachItemEarly) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    struct Case {
        int level, type;
    } cases[] = {{3, 0}, {5, 1}, {8, 2}, {12, 3}};
    for (const auto& c : cases) {
        const FreeItemLevelData* f = ProfileInPlay().data.freeItem.GetFreeItemLevelData(c.level);
        ASSERT_NE(f, nullptr) << c.level;
        EXPECT_EQ(f->type, c.type);
    }
    EXPECT_EQ(ProfileInPlay().data.freeItem.GetFreeItemLevelData(4), nullptr);
}

TEST_F(DataTest, RebuildKeepsLiveFields) {
    Save::Load(ProfileInPlay().save);
    ProfileInPlay().Build();
    ProfileInPlay().data.user.playTime = 42;
    ProfileInPlay().data.user.lobbyAdsRewardCount = 2;
    ProfileInPlay().data.ball.listOpenBalls = {3};
    ProfileInPlay().data.dailyFree.currentReward = 50;
    ProfileInPlay().Build();
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 42);
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 2);
    EXPECT_EQ(ProfileInPlay().data.ball.listOpenBalls.size(), 1u);
    EXPECT_EQ(ProfileInPlay().data.dailyFree.currentReward, 50);
}
