// A film of a game runs on a sandbox of the profile as its level began: the copy's records point
// into its own documents, what its game does leaves the player's profile as it was, the copy
// never reaches the store, and a snapshot text that does not decode replaces nothing.
#include "data/MetaFixture.h"
#include "data/Profile.h"

class SaveSnapshotTest : public MetaFixture {
protected:
    static std::string Stored(const char* key) { return engine::Prefs::Get().GetStoredText(key); }
    static engine::MemoryPrefs& Memory() { return dynamic_cast<engine::MemoryPrefs&>(engine::Prefs::Get()); }
};

TEST_F(SaveSnapshotTest, ASandboxPlaysOnItsOwnRecordsAndLeavesThePlayersAlone) {
    StartUp();
    Controller::User::AddGem(ProfileInPlay(), 700);
    profile().data.ball.listOpenBalls.push_back(4);
    const std::string player = Save::TakeSnapshot(profile().save).text;
    const ItemData* item = profile().data.item.GetItemData(2);
    const int count = item->saveData->count;

    Profile film(profile());
    EXPECT_TRUE(film.IsSandbox());
    EXPECT_EQ(Save::TakeSnapshot(film.save).text, player) << "the same documents";
    EXPECT_EQ(film.data.ball.listOpenBalls, profile().data.ball.listOpenBalls) << "and the same live records";
    // Every record of the copy points into the copy's documents.
    EXPECT_EQ(film.data.item.GetItemData(2)->saveData, &film.save.item.itemSaves[2]);
    EXPECT_EQ(film.data.level.GetLevelData(5)->saveData->level, 5);
    EXPECT_EQ(film.data.user.userData.saveData, &film.save.userData.userSave);
    EXPECT_EQ(film.data.user.userData.saveLocalData, &film.save.userData.localUserData);
    EXPECT_EQ(film.data.setting.settingData.saveData, &film.save.setting.saveSetting);
    for (const auto& ball : film.data.ball.ballDatas) EXPECT_EQ(ball.saveData, &film.save.ball.GetSaveBall(ball.index));

    // What a film's game does, on the copy in play.
    BindProfileInPlay(&film);
    Controller::Item::UseItem(ProfileInPlay(), 2, 1);
    Controller::User::AddGem(ProfileInPlay(), -300);
    film.save.level.levels[4].star = 3;
    film.data.level.GetLevelData(5)->prevStarCount = 2;
    BindProfileInPlay(&profile());

    EXPECT_EQ(film.data.user.userData.saveData->gem, 400);
    EXPECT_EQ(film.data.item.GetItemData(2)->saveData->count, count - 1);
    EXPECT_EQ(Save::TakeSnapshot(profile().save).text, player);
    EXPECT_EQ(profile().data.item.GetItemData(2), item);
    EXPECT_EQ(item->saveData->count, count);
    EXPECT_EQ(profile().data.user.userData.saveData->gem, 700);
    EXPECT_EQ(profile().data.level.GetLevelData(5)->prevStarCount, 0);
}

TEST_F(SaveSnapshotTest, ATextThatDoesNotDecodeReplacesNothing) {
    StartUp();
    Controller::User::AddGem(ProfileInPlay(), 40);
    const std::string before = Save::TakeSnapshot(profile().save).text;
    for (const char* text : {"", "[1,2]", R"({"userData":{"gem":"many"}})", R"({"item":[{"index":"x"}]})"}) {
        SCOPED_TRACE(text);
        bool rebuilt = false;
        EXPECT_FALSE(Save::RestoreSnapshot(profile().save, {text}, &rebuilt));
        EXPECT_EQ(Save::TakeSnapshot(profile().save).text, before);
    }
}

TEST_F(SaveSnapshotTest, ASandboxNeverReachesTheStore) {
    StartUp();
    ASSERT_TRUE(profile().SaveData());
    const std::string user = Stored("userData");
    const int flushes = Memory().flushCount;
    Profile film(profile());
    BindProfileInPlay(&film);
    Controller::User::AddGem(ProfileInPlay(), 250);
    EXPECT_TRUE(film.HasUnsavedChanges()) << "the copy's rules mark it as ever";
    EXPECT_FALSE(profile().HasUnsavedChanges());
    EXPECT_TRUE(film.SaveData()) << "a sandbox, not a failure";
    film.MarkChanged();
    EXPECT_TRUE(film.SaveIfChanged());
    EXPECT_EQ(Stored("userData"), user);
    EXPECT_EQ(Memory().flushCount, flushes);
    BindProfileInPlay(&profile());
    Controller::User::AddGem(ProfileInPlay(), 250);
    ASSERT_TRUE(profile().SaveIfChanged());
    EXPECT_NE(Stored("userData"), user);
    EXPECT_EQ(Memory().flushCount, flushes + 1);
}
