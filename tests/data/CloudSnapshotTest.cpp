#include "data/MetaFixture.h"

using Util::JsonText::Json;

class CloudSnapshotTest : public MetaFixture {
protected:
    // A played device: every snapshot document holds non-default values.
    void Play() {
        StartUp();
        Save::Level::levels[0] = {1, 3, 2, false};
        Save::Level::levels[1] = {2, 1, 1, true};
        Save::Ball::saveBalls[2] = {2, 2, true};
        Save::Ball::saveBalls[0].isSelect = false;
        Save::Item::itemSaves[1] = {1, 12, 3};
        Save::Achievement::saveAchievements[0] = {0, 4, 47};
        Save::UserData::userSave = {1500, 25, 48, 9, 3};
    }
    static std::vector<std::uint8_t> Bytes(const Json& j) {
        const std::string s = j.dump();
        return {s.begin(), s.end()};
    }
    static Json Decode(const std::vector<std::uint8_t>& bytes) { return Json::parse(bytes.begin(), bytes.end()); }
};

TEST_F(CloudSnapshotTest, HoldsExactlyTheSnapshotDocuments) {
    Play();
    const Json j = Decode(Save::GetCloudSaveData());
    EXPECT_EQ(j["version"], Save::kCloudVersion);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j["documents"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"achievement", "ball", "item", "level", "userData"}));
}

TEST_F(CloudSnapshotTest, RoundTripReadsBackEveryFieldOfEveryRecord) {
    Play();
    const auto bytes = Save::GetCloudSaveData();
    const auto levels = Save::Level::levels;
    const auto balls = Save::Ball::saveBalls;
    const auto items = Save::Item::itemSaves;
    const auto achievements = Save::Achievement::saveAchievements;
    const SaveUserData user = Save::UserData::userSave;
    ResetHolders();
    StartUp();  // another device, fresh
    std::string error;
    ASSERT_TRUE(Save::LoadCloud(bytes, &error)) << error;
    EXPECT_EQ(Save::Level::levels, levels);
    EXPECT_EQ(Save::Ball::saveBalls, balls);
    EXPECT_EQ(Save::Item::itemSaves, items);
    EXPECT_EQ(Save::Achievement::saveAchievements, achievements);
    EXPECT_EQ(Save::UserData::userSave, user);
}

TEST_F(CloudSnapshotTest, ASnapshotLackingAKeyKeepsThatLocalDocument) {
    Play();
    Json j = Decode(Save::GetCloudSaveData());
    j["documents"].erase("ball");
    j["documents"]["userData"]["gem"] = 7;
    Save::Ball::saveBalls[5].state = 2;
    const auto localBalls = Save::Ball::saveBalls;
    std::string error;
    ASSERT_TRUE(Save::LoadCloud(Bytes(j), &error)) << error;
    EXPECT_EQ(Save::Ball::saveBalls, localBalls);
    EXPECT_EQ(Save::UserData::userSave.gem, 7);
}

TEST_F(CloudSnapshotTest, RefusedSnapshotsReplaceNothing) {
    Play();
    Json newer = Decode(Save::GetCloudSaveData());
    newer["version"] = Save::kCloudVersion + 1;
    newer["documents"]["userData"]["gem"] = 1;
    Json badDoc = Decode(Save::GetCloudSaveData());
    badDoc["documents"]["userData"]["gem"] = 1;  // would be applied first...
    badDoc["documents"]["level"] = "corrupt";    // ...but this one does not decode
    // The first document staged changed, the last one broken: a load that committed each
    // document as it decoded it would keep the first.
    Json lastBad = Decode(Save::GetCloudSaveData());
    lastBad["documents"]["achievement"][0]["achievementCount"] = 77;
    lastBad["documents"]["userData"] = "corrupt";
    // One hostile snapshot used to block every level (all its balls were built at each start).
    Json huge = Decode(Save::GetCloudSaveData());
    huge["documents"]["userData"]["additiveBall"] = 100000;
    Json wide = Decode(Save::GetCloudSaveData());
    wide["documents"]["item"][0]["count"] = 4294967299;  // used to read back as 3
    const auto good = Save::GetCloudSaveData();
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
    const auto levels = Save::Level::levels;
    const auto achievements = Save::Achievement::saveAchievements;
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Save::LoadCloud(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(Save::UserData::userSave.gem, 1500) << c.what;
        EXPECT_EQ(Save::Level::levels, levels) << c.what;
        EXPECT_EQ(Save::Achievement::saveAchievements, achievements) << c.what;
    }
}

TEST_F(CloudSnapshotTest, CloudLoadKeepsTheDevicesOwnDocumentsAndRebuilds) {
    Play();
    const auto bytes = Save::GetCloudSaveData();
    ResetHolders();
    StartUp();
    Controller::Setting::ChangeBGM();
    Controller::Setting::ChangeLanguage();
    Controller::User::CheckNewDate();  // daily bonus waiting on this device
    Save::DailyFree::saveDailyFree.rewardCount = 2;
    Save::PlayTime::savePlayTimes[0].state = 2;
    Save::UserData::localUserData.brickType = 3;
    const SaveSetting setting = Save::Setting::saveSetting;
    const SaveDailyBonus bonus = Save::DailyBonus::saveDailyBonus;
    const auto playTimes = Save::PlayTime::savePlayTimes;
    const SaveLocalUserData local = Save::UserData::localUserData;

    std::string error;
    ASSERT_TRUE(Controller::Setting::LoadCloudData(bytes, &error)) << error;
    EXPECT_EQ(Save::Setting::saveSetting, setting);
    EXPECT_EQ(Save::DailyBonus::saveDailyBonus, bonus);
    EXPECT_EQ(Save::DailyFree::saveDailyFree.rewardCount, 2);
    EXPECT_EQ(Save::PlayTime::savePlayTimes, playTimes);
    EXPECT_EQ(Save::UserData::localUserData, local);
    // The snapshot's progress, rebuilt and settled by Controller::Init (pending gems credited).
    EXPECT_EQ(User().gem, 1525);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(Data::Level::GetLevelData(1)->saveData->star, 3);
    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, 2);
    EXPECT_EQ(Data::Item::GetItemData(1)->saveData->count, 15);
    EXPECT_EQ(Data::Ball::GetSelectBall()->index, 2);
    EXPECT_EQ(&*Data::Ball::GetBallData(2)->saveData, &Save::Ball::saveBalls[2])
        << "runtime data points at the new documents";
}

TEST_F(CloudSnapshotTest, ARefusedCloudLoadLeavesTheRulesRunning) {
    Play();
    const int gem = User().gem;
    std::string error;
    EXPECT_FALSE(Controller::Setting::LoadCloudData({'{', '"'}, &error));
    EXPECT_EQ(User().gem, gem);
    Controller::User::AddGem(5);
    EXPECT_EQ(User().gem, gem + 5);
}
