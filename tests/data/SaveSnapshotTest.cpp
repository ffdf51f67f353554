// The documents lent out and given back (a film of a game runs on its level's start): every
// document comes back as it was, record by record so the built data's pointers stay good, a text
// that does not decode replaces nothing, and while saving is held nothing reaches the store.
#include "data/MetaFixture.h"

class SaveSnapshotTest : public MetaFixture {
protected:
    static std::string Stored(const char* key) { return engine::Prefs::Get().GetStoredText(key); }
    static engine::MemoryPrefs& Memory() { return dynamic_cast<engine::MemoryPrefs&>(engine::Prefs::Get()); }
};

TEST_F(SaveSnapshotTest, EveryDocumentComesBackInTheSameRecords) {
    StartUp();
    Controller::User::AddGem(700);
    const Save::Snapshot player = Save::TakeSnapshot();
    const Data::FieldsCopy data = Data::TakeCopy();
    const SaveItem* record = &Save::Item::itemSaves[2];
    const ItemData* item = Data::Item::GetItemData(2);
    const int count = item->saveData->count;
    // What a film's game does on the lent documents.
    Controller::Item::UseItem(2, 1);
    Controller::User::AddGem(-300);
    Save::Level::levels[4].star = 3;
    Data::Level::GetLevelData(5)->prevStarCount = 2;
    Data::Ball::listOpenBalls.push_back(3);
    Save::Setting::saveSetting.EnableBGM = !Save::Setting::saveSetting.EnableBGM;

    bool rebuilt = true;
    ASSERT_TRUE(Save::RestoreSnapshot(player, &rebuilt));
    Data::RestoreCopy(data);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(Save::TakeSnapshot().text, player.text);
    EXPECT_EQ(&Save::Item::itemSaves[2], record) << "the same record, not a new list";
    EXPECT_EQ(Data::Item::GetItemData(2), item);
    EXPECT_EQ(item->saveData, record);
    EXPECT_EQ(item->saveData->count, count);
    EXPECT_EQ(Data::User::userData.saveData->gem, 700);
    EXPECT_EQ(Data::Level::GetLevelData(5)->prevStarCount, 0);
    EXPECT_EQ(Data::Ball::listOpenBalls, data.listOpenBalls);
}

TEST_F(SaveSnapshotTest, ATextThatDoesNotDecodeReplacesNothing) {
    StartUp();
    Controller::User::AddGem(40);
    const std::string before = Save::TakeSnapshot().text;
    for (const char* text : {"", "[1,2]", R"({"userData":{"gem":"many"}})", R"({"item":[{"index":"x"}]})"}) {
        SCOPED_TRACE(text);
        bool rebuilt = false;
        EXPECT_FALSE(Save::RestoreSnapshot({text}, &rebuilt));
        EXPECT_EQ(Save::TakeSnapshot().text, before);
    }
}

TEST_F(SaveSnapshotTest, WhileSavingIsHeldNothingReachesTheStore) {
    StartUp();
    ASSERT_TRUE(Save::SaveData());
    const std::string user = Stored("userData");
    const int flushes = Memory().flushCount;
    Save::HoldSaving(true);
    Controller::User::AddGem(250);
    EXPECT_TRUE(Save::SaveData()) << "held, not failed";
    Save::MarkChanged();
    EXPECT_TRUE(Save::SaveIfChanged());
    EXPECT_EQ(Stored("userData"), user);
    EXPECT_EQ(Memory().flushCount, flushes);
    Save::HoldSaving(false);
    ASSERT_TRUE(Save::SaveData());
    EXPECT_NE(Stored("userData"), user);
    EXPECT_EQ(Memory().flushCount, flushes + 1);
}
