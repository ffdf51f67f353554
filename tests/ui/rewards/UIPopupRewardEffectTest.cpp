// The reward popup and its multiplying video: the daily bonus doubled, the clear bonus by kind,
// a video left early, a second press, and the requests that open it by name.

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "engine/app/Time.h"
#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/shell/IngamePopupRoutes.h"

namespace {

class UIPopupRewardEffectTest : public RewardFixture {
protected:
    // First-time clears up to `clears`, none of them paid yet.
    static void ClearedLevels(int clears, int paid = 0) {
        User().clearLevel = clears;
        User().rewardClearLevel = paid;
    }
    static const ClearRewardData* NextClearBonus() {
        return ProfileInPlay().data.level.GetClearRewardData(User().rewardClearLevel);
    }
    // The first clear-bonus ordinal of `type` in the shipped table.
    static int FirstBonusOf(REWARD_TYPE type) {
        for (int i = 0; const ClearRewardData* r = ProfileInPlay().data.level.GetClearRewardData(i); ++i) {
            if (r->type == ToInt(type)) return i;
        }
        return -1;
    }
};

TEST_F(UIPopupRewardEffectTest, TheDailyBonusVideoDoublesTheDaysGemsAndReceiveClosesBothPopups) {
    const int slotGems = ProfileInPlay().data.dailyBonus.GetDailyBonusReward(0)->count;
    ASSERT_TRUE(UIPopupDailyBonus::OpenIfBonusWaiting());
    Seconds(0.5f);
    auto* bonus = UIManager::Instance().GetOpenPopup<UIPopupDailyBonus>();
    ASSERT_NE(bonus, nullptr);
    bonus->m_btnReceive->Click();
    Frames(1);
    EXPECT_EQ(SavedPrevGem(), slotGems) << "paid and saved before the reward popup shows it";
    Settle();
    UIPopupRewardEffect* reward = RewardPopup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_textCount->text, "x" + std::to_string(slotGems));
    EXPECT_EQ(reward->m_textAds->text, "Get x2");
    EXPECT_EQ(User().gem, slotGems) << "the day's gems flew in when it opened";

    reward->m_btnAds->Click();
    reward->m_btnAds->Click();  // a second press while the first video plays starts nothing
    FinishVideo();
    EXPECT_EQ(SavedPrevGem() + SavedGem(), 2 * slotGems) << "the extra is saved the moment the video pays";
    Settle();
    EXPECT_EQ(User().gem, 2 * slotGems);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_FALSE(reward->m_btnAds->GetNode()->ActiveSelf()) << "one video per popup";
    EXPECT_EQ(reward->m_textCount->text, "x" + std::to_string(2 * slotGems));

    reward->m_btnReceive->Click();
    Settle();
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr) << "receiving closed the daily bonus too";
    EXPECT_EQ(SavedGem(), 2 * slotGems);
}

TEST_F(UIPopupRewardEffectTest, AVideoLeftEarlyGrantsNothingAndTheOfferStays) {
    Controller::User::AddPrevGem(ProfileInPlay(), 40);
    UIPopupRewardEffect* reward = UIPopupRewardEffect::OpenGems(40, 2);
    ASSERT_NE(reward, nullptr);
    Settle();
    reward->m_btnAds->Click();
    FinishVideo(/*watched=*/false);
    Settle();
    EXPECT_EQ(OwnedGems(), 40);
    EXPECT_TRUE(reward->m_btnAds->GetNode()->ActiveSelf());
    reward->m_btnAds->Click();
    FinishVideo();
    Settle();
    EXPECT_EQ(User().gem, 80) << "the second try pays";
}

TEST_F(UIPopupRewardEffectTest, ClosedBeforeTheVideosExtraIsShownTheExtraStillLands) {
    Controller::User::AddPrevGem(ProfileInPlay(), 30);
    UIPopupRewardEffect* reward = UIPopupRewardEffect::OpenGems(30, 2);
    ASSERT_NE(reward, nullptr);
    Settle();
    reward->m_btnAds->Click();
    Frames(3);
    Seconds(Ads().VideoSeconds());  // paid, but the player is not back yet
    Frames(2);
    UIManager::Instance().CloseAllPopup();
    Settle();
    EXPECT_EQ(User().gem, 60);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(SavedGem(), 60);
}

TEST_F(UIPopupRewardEffectTest, ASecondRewardShownWhileItIsOpenStillFliesItsGems) {
    Controller::User::AddPrevGem(ProfileInPlay(), 20);
    UIPopupRewardEffect::OpenGems(20, 2);
    Settle();
    Controller::User::AddPrevGem(ProfileInPlay(), 30);
    UIPopupRewardEffect* reward = UIPopupRewardEffect::OpenGems(30, 2);
    ASSERT_NE(reward, nullptr);
    Settle();
    EXPECT_EQ(reward->m_textCount->text, "x30");
    EXPECT_EQ(User().gem, 50);
    EXPECT_EQ(User().prevGem, 0);
}

// The clear bonus by kind, as the lobby's gauge and the result ask for it by name.
TEST_F(UIPopupRewardEffectTest, TheClearBonusPaysByKindAndItsVideoMultipliesItemsTwiceAndGemsFiveTimes) {
    struct Case {
        REWARD_TYPE type;
        bool hasVideo;
        int multiple;
    };
    const Case cases[] = {{REWARD_TYPE::ITEM, true, 2}, {REWARD_TYPE::GEM, true, 5}, {REWARD_TYPE::BALL, false, 1}};
    for (const Case& c : cases) {
        const int ordinal = FirstBonusOf(c.type);
        ASSERT_GE(ordinal, 0) << "the table has a bonus of each kind";
        ClearedLevels(5 * ordinal + 5, ordinal);
        const ClearRewardData bonus = *NextClearBonus();
        const int itemsBefore = ProfileInPlay().data.item.GetItemData(bonus.itemIndex)->saveData->count;
        const int ballsBefore = User().additiveBall;
        User().gem = 0;
        bool closed = false;
        PopupRequest request{"ClearBonus"};
        request.onClose = [&closed] { closed = true; };
        ASSERT_TRUE(IngamePopupRoutes::Open(request));
        EXPECT_EQ(User().rewardClearLevel, ordinal + 1) << "paid once, at the request";
        Settle();
        UIPopupRewardEffect* reward = RewardPopup();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_btnAds->GetNode()->ActiveSelf(), c.hasVideo);
        if (c.hasVideo) {
            reward->m_btnAds->Click();
            FinishVideo();
            Settle();
        }
        const int total = bonus.count * c.multiple;
        if (c.type == REWARD_TYPE::ITEM) {
            EXPECT_EQ(ProfileInPlay().data.item.GetItemData(bonus.itemIndex)->saveData->count, itemsBefore + total);
        } else if (c.type == REWARD_TYPE::GEM) {
            EXPECT_EQ(User().gem, total);
        } else {
            EXPECT_EQ(User().additiveBall, ballsBefore + total);
            EXPECT_TRUE(reward->m_textExplain02->GetNode()->ActiveSelf());
        }
        reward->m_btnReceive->Click();
        Settle();
        EXPECT_TRUE(closed) << "the request's close action runs once it has closed";
        EXPECT_EQ(RewardPopup(), nullptr);
    }
}

TEST_F(UIPopupRewardEffectTest, AClearBonusNotYetDueOpensNothingAndPaysNothing) {
    ClearedLevels(4);
    bool closed = false;
    PopupRequest request{"ClearBonus"};
    request.onClose = [&closed] { closed = true; };
    IngamePopupRoutes::Open(request);
    Settle();
    EXPECT_EQ(User().rewardClearLevel, 0);
    EXPECT_EQ(RewardPopup(), nullptr);
    EXPECT_TRUE(closed) << "the caller still moves on";
    EXPECT_FALSE(UIPopupRewardEffect::OpenClearBonus());
}

TEST_F(UIPopupRewardEffectTest, TheRewardEffectRequestCarriesTheGemsAndTheMultipleInItsArg) {
    for (const auto& [arg, gems, hasVideo] : {std::tuple{50, 50, false}, std::tuple{2'000'050, 50, true}}) {
        User().gem = 0;
        Controller::User::AddPrevGem(ProfileInPlay(), gems);
        ASSERT_TRUE(IngamePopupRoutes::Open(PopupRequest{"RewardEffect", arg}));
        Settle();
        UIPopupRewardEffect* reward = RewardPopup();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_textCount->text, "x50");
        EXPECT_EQ(reward->m_btnAds->GetNode()->ActiveSelf(), hasVideo) << arg;
        EXPECT_EQ(User().gem, gems);
        UIManager::Instance().AndroidBackKey();
        Settle();
        EXPECT_EQ(RewardPopup(), nullptr) << "the back key receives";
    }
}

}  // namespace
