// Every rule that pays or spends says what really moved (after the caps) and marks the documents
// for the save point; one that moves nothing (a second tap, an empty flight) marks nothing.
#include <functional>
#include <string>
#include <vector>

#include "data/Caps.h"
#include "data/GameTypes.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"

// Each test begins with a profile that has been started and then saved, so an unsaved change seen
// later comes from the test and not from start-up.
class ReceiptTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
        ASSERT_TRUE(ProfileInPlay().SaveData());  // start-up's own changes written
    }
    static int Count(int type) { return ProfileInPlay().data.item.GetItemData(type)->saveData->count; }
};

TEST_F(ReceiptTest, EachRuleReturnsWhatMovedAndMarksTheDocuments) {
    // The rows below capture this by reference and read its price and type when the table is
    // built. Its saveData is a pointer, so a row can set the owned count although item itself is
    // const.
    const ItemData& item = *ProfileInPlay().data.item.GetItemData(ToInt(ITEM_TYPE::REDUCE_HP));
    // One row: given arranges the balance, rule makes the call, want is the expected receipt.
    // Fields a row leaves out keep their defaults, so the row also checks that nothing else moved.
    // The receipt reports the move after the cap: from 10 gems, a spend of twice the cap stops at
    // -kMaxGem, which is a move of -kMaxGem - 10.
    struct Case {
        std::string name;
        std::function<void()> given;
        std::function<Receipt()> rule;
        Receipt want;
    } cases[] = {
        {"a gem bonus", [] {}, [] { return Controller::User::AddGem(ProfileInPlay(), 30); }, {.gems = 30}},
        {"a spend beyond the floor",
         [] { User().gem = 10; },
         [] { return Controller::User::AddGem(ProfileInPlay(), -2 * Caps::kMaxGem); },
         {.gems = -Caps::kMaxGem - 10}},
        {"gems for a flight",
         [] {},
         [] { return Controller::User::AddPrevGem(ProfileInPlay(), 25); },
         {.pendingGems = 25}},
        {"a flight landing",
         [] { User() = {.gem = 0, .prevGem = 25}; },
         [] { return Controller::User::CheckPrevGem(ProfileInPlay()); },
         {.gems = 25, .pendingGems = -25}},
        {"balls up to their cap",
         [] { User().additiveBall = Caps::kMaxExtraBalls - 2; },
         [] { return Controller::User::AddBall(ProfileInPlay(), 40); },
         {.balls = 2}},
        {"an item bought",
         [&] { User().gem = 1000; },
         [&] { return Controller::Item::BuyItem(ProfileInPlay(), item); },
         {.gems = -item.price, .itemType = item.type, .items = 1}},
        {"an item used",
         [&] { item.saveData->count = 2; },
         [&] { return Controller::Item::UseItem(ProfileInPlay(), item.type, 5); },
         {.itemType = item.type, .items = -2}},
        {"an item for later",
         [] {},
         [&] { return Controller::Item::AddPreItem(ProfileInPlay(), item.type, 3); },
         {.itemType = item.type, .pendingItems = 3}},
        {"today's bonus",
         [] {
             // The first value lets the bonus be taken and the second selects slot 0, the slot
             // whose count the expected receipt reads. The reward lands in the pending gems, not
             // in the balance.
             ProfileInPlay().save.dailyBonus.saveDailyBonus = {true, 0};
         },
         [] { return Controller::DailyBonus::GetReward(ProfileInPlay()); },
         {.pendingGems = ProfileInPlay().data.dailyBonus.GetDailyBonusReward(0)->count}},
    };
    // The rows share one profile and nothing is reset between them, so a row whose result depends
    // on a balance has to set that balance itself.
    for (const Case& c : cases) {
        c.given();
        // Saving after given and before rule clears what earlier rows left, so the check at the
        // end of the loop sees only the mark made by this rule.
        ASSERT_TRUE(ProfileInPlay().SaveData()) << c.name;
        const Receipt got = c.rule();
        EXPECT_EQ(got.gems, c.want.gems) << c.name;
        EXPECT_EQ(got.pendingGems, c.want.pendingGems) << c.name;
        EXPECT_EQ(got.itemType, c.want.itemType) << c.name;
        EXPECT_EQ(got.items, c.want.items) << c.name;
        EXPECT_EQ(got.pendingItems, c.want.pendingItems) << c.name;
        EXPECT_EQ(got.balls, c.want.balls) << c.name;
        EXPECT_TRUE(ProfileInPlay().HasUnsavedChanges()) << c.name;
    }
}

TEST_F(ReceiptTest, ARuleThatPaysNothingReturnsAnEmptyReceiptAndMarksNothing) {
    ProfileInPlay().save.dailyBonus.saveDailyBonus = {false, 0};
    // The last row sets the balance after the loop has saved. Its check therefore holds only while
    // a plain write to the field does not count as a change and the mark comes from the rules.
    const std::vector<std::pair<const char*, std::function<Receipt()>>> cases = {
        {"the bonus taken twice", [] { return Controller::DailyBonus::GetReward(ProfileInPlay()); }},
        {"an empty flight", [] { return Controller::User::CheckPrevGem(ProfileInPlay()); }},
        {"no clear bonus due", [] { return Controller::Reward::GetClearReward(ProfileInPlay()); }},
        {"an unknown item", [] { return Controller::Item::AddItem(ProfileInPlay(), 999, 1); }},
        {"gems at their cap",
         [] {
             User().gem = Caps::kMaxGem;
             return Controller::User::AddGem(ProfileInPlay(), 1);
         }},
    };
    for (const auto& [name, rule] : cases) {
        ASSERT_TRUE(ProfileInPlay().SaveData()) << name;
        EXPECT_TRUE(rule().IsEmpty()) << name;
        EXPECT_FALSE(ProfileInPlay().HasUnsavedChanges()) << name;
    }
}

// From 40, spending 15 gives the pair 40, 25. The pending 7 raises no event because the balance
// has not moved; landing them gives 25, 32.
TEST_F(ReceiptTest, TheGemEventCarriesTheBalanceBeforeAndAfter) {
    User().gem = 40;
    std::vector<std::pair<int, int>> heard;
    engine::Subscription sub(Controller::User::m_eventChangeGem,
                             [&](Controller::CountChange c) { heard.emplace_back(c.from, c.to); });
    Controller::User::AddGem(ProfileInPlay(), -15);
    Controller::User::AddPrevGem(ProfileInPlay(), 7);
    Controller::User::CheckPrevGem(ProfileInPlay());
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{40, 25}, {25, 32}}));
}
