#include "data/MetaFixture.h"
#include "data/Profile.h"

using Util::JsonText::Json;

class CloudSnapshotTest : public MetaFixture {
protected:
    // A played device: every snapshot document holds non-default values.
    void Play() {
        StartUp();
        ProfileInPlay().save.level.levels[0] = {1, 3, 2, false};
        ProfileInPlay().save.level.levels[1] = {2, 1, 1, true};
        ProfileInPlay().save.ball.saveBalls[2] = {2, 2, true};
        ProfileInPlay().save.ball.saveBalls[0].isSelect = false;
        ProfileInPlay().save.item.itemSaves[1] = {1, 12, 3};
        ProfileInPlay().save.achievement.saveAchievements[0] = {0, 4, 47};
        ProfileInPlay().save.userData.userSave = {1500, 25, 48, 9, 3};
    }
    static std::vector<std::uint8_t> Bytes(const Json& j) {
        const std::string s = j.dump();
        return {s.begin(), s.end()};
    }
    static Json Decode(const std::vector<std::uint8_t>& bytes) { return Json::parse(bytes.begin(), bytes.end()); }
};

TEST_F(CloudSnapshotTest, HoldsExactlyTheSnapshotDocuments) {
    Play();
    const Json j = Decode(ProfileInPlay().GetCloudSaveData());
    EXPECT_EQ(j["version"], Save::kCloudVersion);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j["documents"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"achievement", "ball", "item", "level", "userData"}));
}

TEST_F(CloudSnapshotTest, RoundTripReadsBackEveryFieldOfEveryRecord) {
    Play();
    const auto bytes = ProfileInPlay().GetCloudSaveData();
    const auto levels = ProfileInPlay().save.level.levels;
    const auto balls = ProfileInPlay().save.ball.saveBalls;
    const auto items = ProfileInPlay().save.item.itemSaves;
    const auto achievements = ProfileInPlay().save.achievement.saveAchievements;
    const SaveUserData user = ProfileInPlay().save.userData.userSave;
    ResetHolders();
    StartUp();  // another device, fresh
    std::string error;
    ASSERT_TRUE(ProfileInPlay().LoadCloud(bytes, &error)) << error;
    EXPECT_EQ(ProfileInPlay().save.level.levels, levels);
    EXPECT_EQ(ProfileInPlay().save.ball.saveBalls, balls);
    EXPECT_EQ(ProfileInPlay().save.item.itemSaves, items);
    EXPECT_EQ(ProfileInPlay().save.achievement.saveAchievements, achievements);
    EXPECT_EQ(ProfileInPlay().save.userData.userSave, user);
}

TEST_F(CloudSnapshotTest, ASnapshotLackingAKeyKeepsThatLocalDocument) {
    Play();
    Json j = Decode(ProfileInPlay().GetCloudSaveData());
    j["documents"].erase("ball");
    j["documents"]["userData"]["gem"] = 7;
    ProfileInPlay().save.ball.saveBalls[5].state = 2;
    const auto localBalls = ProfileInPlay().save.ball.saveBalls;
    std::string error;
    ASSERT_TRUE(ProfileInPlay().LoadCloud(Bytes(j), &error)) << error;
    EXPECT_EQ(ProfileInPlay().save.ball.saveBalls, localBalls);
    EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 7);
}

TEST_F(CloudSnapshotTest, RefusedSnapshotsReplaceNothing) {
    Play();
    Json newer = Decode(ProfileInPlay().GetCloudSaveData());
    newer["version"] = Save::kCloudVersion + 1;
    newer["documents"]["userData"]["gem"] = 1;
    Json badDoc = Decode(ProfileInPlay().GetCloudSaveData());
    badDoc["documents"]["userData"]["gem"] = 1;  // would be applied first...
    badDoc["documents"]["level"] = "corrupt";    // ...but this one does not decode
    // The first document staged changed, the last one broken: a load that committed each
    // document as it decoded it would keep the first.
    Json lastBad = Decode(ProfileInPlay().GetCloudSaveData());
    lastBad["documents"]["achievement"][0]["achievementCount"] = 77;
    lastBad["documents"]["userData"] = "corrupt";
    // One hostile snapshot used to block every level (all its balls were built at each start).
    Json huge = Decode(ProfileInPlay().GetCloudSaveData());
    huge["documents"]["userData"]["additiveBall"] = 100000;
    Json wide = Decode(ProfileInPlay().GetCloudSaveData());
    wide["documents"]["item"][0]["count"] = 4294967299;  // used to read back as 3
    const auto good = ProfileInPlay().GetCloudSaveData();
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"newer version", Bytes(newer), "newer version"},
        {"bad document", Bytes(badDoc), "document \"level\""},
        {"the last document bad", Bytes(lastBad), "document \"userData\""},
        {"ball count beyond its cap", Bytes(huge), "key \"additiveBall\": integer out of range 0 to 500"},
        {"count beyond 32 bits", Bytes(wide), "document \"item\": record 0, key \"count\""},
        {"truncated", truncated, "not a snapshot"},
        {"empty", {}, "not a snapshot"},
        {"not ours", Bytes(Json::array({1, 2})), "not a snapshot"},
    };
    const auto levels = ProfileInPlay().save.level.levels;
    const auto achievements = ProfileInPlay().save.achievement.saveAchievements;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ProfileInPlay().LoadCloud(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(ProfileInPlay().save.userData.userSave.gem, 1500) << c.what;
        EXPECT_EQ(ProfileInPlay().save.level.levels, levels) << c.what;
        EXPECT_EQ(ProfileInPlay().save.achievement.saveAchievements, achievements) << c.what;
    }
}

TEST_F(CloudSnapshotTest, CloudLoadKeepsTheDevicesOwnDocumentsAndRebuilds) {
    Play();
    const auto bytes = ProfileInPlay().GetCloudSaveData();
    ResetHolders();
    StartUp();
    Controller::Setting::ChangeBGM(ProfileInPlay());
    Controller::Setting::ChangeLanguage(ProfileInPlay());
    Controller::User::CheckNewDate(ProfileInPlay());  // daily bonus waiting on this device
    ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount = 2;
    ProfileInPlay().save.playTime.savePlayTimes[0].state = 2;
    ProfileInPlay().save.userData.localUserData.brickType = 3;
    const SaveSetting setting = ProfileInPlay().save.setting.saveSetting;
    const SaveDailyBonus bonus = ProfileInPlay().save.dailyBonus.saveDailyBonus;
    const auto playTimes = ProfileInPlay().save.playTime.savePlayTimes;
    const SaveLocalUserData local = ProfileInPlay().save.userData.localUserData;

    std::string error;
    ASSERT_TRUE(Controller::Setting::LoadCloudData(ProfileInPlay(), bytes, &error)) << error;
    EXPECT_EQ(ProfileInPlay().save.setting.saveSetting, setting);
    EXPECT_EQ(ProfileInPlay().save.dailyBonus.saveDailyBonus, bonus);
    EXPECT_EQ(ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount, 2);
    EXPECT_EQ(ProfileInPlay().save.playTime.savePlayTimes, playTimes);
    EXPECT_EQ(ProfileInPlay().save.userData.localUserData, local);
    // The snapshot's progress, rebuilt and settled by Controller::Init (pending gems credited).
    EXPECT_EQ(User().gem, 1525);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(ProfileInPlay().data.level.GetLevelData(1)->saveData->star, 3);
    EXPECT_EQ(ProfileInPlay().data.level.GetLastOpenLevelData()->level, 2);
    EXPECT_EQ(ProfileInPlay().data.item.GetItemData(1)->saveData->count, 15);
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 2);
    EXPECT_EQ(&*ProfileInPlay().data.ball.GetBallData(2)->saveData, &ProfileInPlay().save.ball.saveBalls[2])
        << "runtime data points at the new documents";
}

TEST_F(CloudSnapshotTest, ARefusedCloudLoadLeavesTheRulesRunning) {
    Play();
    const int gem = User().gem;
    std::string error;
    EXPECT_FALSE(Controller::Setting::LoadCloudData(ProfileInPlay(), {'{', '"'}, &error));
    EXPECT_EQ(User().gem, gem);
    Controller::User::AddGem(ProfileInPlay(), 5);
    EXPECT_EQ(User().gem, gem + 5);
}
