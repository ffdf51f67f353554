#include "data/MetaFixture.h"
#include "data/Profile.h"

class ItemRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
    }
    static SaveItem& Item(int type) { return *ProfileInPlay().data.item.GetItemData(type)->saveData; }
};

TEST_F(ItemRules, PendingItemsAreCreditedAtTheNextStart) {
    const int before = Item(1).count;
    EventCounter changed(Controller::Item::m_eventChangeItemCount);
    Controller::Item::AddPreItem(ProfileInPlay(), 1, 2);
    EXPECT_EQ(Item(1).count, before);
    EXPECT_EQ(changed.count, 0);
    Restart();
    EXPECT_EQ(Item(1).count, before + 2);
    EXPECT_EQ(Item(1).prevAddCount, 0);
}

TEST_F(ItemRules, GrantReportsAndRaises) {
    std::vector<std::pair<int, int>> reported;
    Controller::Hooks().analyticsItemGet = [&](int t, int c) { reported.emplace_back(t, c); };
    EventCounter changed(Controller::Item::m_eventChangeItemCount);
    const int before = Item(3).count;
    Controller::Item::AddItem(ProfileInPlay(), 3, 4);
    EXPECT_EQ(Item(3).count, before + 4);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST_F(ItemRules, BuyingSpendsThePriceAndAddsOne) {
    Controller::User::AddGem(ProfileInPlay(), 500);
    const ItemData& item = *ProfileInPlay().data.item.GetItemData(0);
    const int before = item.saveData->count;
    Controller::Item::BuyItem(ProfileInPlay(), item);
    EXPECT_EQ(User().gem, 500 - item.price);
    EXPECT_EQ(item.saveData->count, before + 1);
}

TEST_F(ItemRules, UsingAnEmptyItemStillCountsTheAchievement) {
    Item(2).count = 0;
    const int counted = ProfileInPlay().data.achievement.GetAchievementData(1)->saveData->achievementCount;
    EventCounter changed(Controller::Item::m_eventChangeItemCount);
    Controller::Item::UseItem(ProfileInPlay(), 2, 1);
    EXPECT_EQ(Item(2).count, 0);
    EXPECT_EQ(ProfileInPlay().data.achievement.GetAchievementData(1)->saveData->achievementCount, counted + 1);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(ItemRules, UseNeverDrivesTheStockBelowZero) {
    Item(0).count = 1;
    Controller::Item::UseItem(ProfileInPlay(), 0, 3);
    EXPECT_EQ(Item(0).count, 0);
}

TEST_F(ItemRules, AnItemTheTableLacksChangesNothing) {
    EventCounter changed(Controller::Item::m_eventChangeItemCount);
    const auto before = ProfileInPlay().save.item.itemSaves;
    const int counted = ProfileInPlay().data.achievement.GetAchievementData(1)->saveData->achievementCount;
    Controller::Item::AddItem(ProfileInPlay(), 9, 1);
    Controller::Item::AddPreItem(ProfileInPlay(), 9, 1);
    Controller::Item::UseItem(ProfileInPlay(), 9, 1);
    Controller::Item::AddIngameAdsItem(ProfileInPlay(), -1);
    EXPECT_EQ(ProfileInPlay().save.item.itemSaves, before);
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(ProfileInPlay().data.achievement.GetAchievementData(1)->saveData->achievementCount, counted);
    EXPECT_TRUE(Local().ingameItemShopAdsTime.IsNeverSet());
}

TEST_F(ItemRules, ItemForVideoStartsAnHourOfCoolDown) {
    const int before = Item(1).count;
    Controller::Item::AddIngameAdsItem(ProfileInPlay(), 1);
    EXPECT_EQ(Item(1).count, before + 1);
    EXPECT_EQ(Local().ingameItemShopAdsTime.ToText(), "2026-03-10T13:00:00+01:00");
}

TEST_F(ItemRules, PendingAndGrantedItemsStopAtTheCap) {
    Item(1).count = Caps::kMaxItemCount - 1;
    Controller::Item::AddPreItem(ProfileInPlay(), 1, Caps::kMaxItemCount);
    Controller::Item::AddPreItem(ProfileInPlay(), 1, Caps::kMaxItemCount);
    EXPECT_EQ(Item(1).prevAddCount, Caps::kMaxItemCount);
    Controller::Item::CheckPrevItem(ProfileInPlay());
    EXPECT_EQ(Item(1).count, Caps::kMaxItemCount);
    EXPECT_EQ(Item(1).prevAddCount, 0);
    Controller::Item::AddItem(ProfileInPlay(), 1, 2147483647);
    EXPECT_EQ(Item(1).count, Caps::kMaxItemCount);
}
