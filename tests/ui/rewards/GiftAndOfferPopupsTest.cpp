// The gift boxes of a game and the shop's gem-for-video offer: each gift ends by close or video,
// the next box follows while gifts remain; the offer pays once and gives the game its time back.

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "engine/app/Time.h"
#include "game/level/IngameData.h"
#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/IngamePopupRoutes.h"

namespace {

class GiftAndOfferPopupsTest : public RewardFixture {
protected:
    void TearDown() override {
        Data::Play().giftCount = 0;
        RewardFixture::TearDown();
    }
    static UIPopupGiftEffect* Gift() { return UIManager::Instance().GetOpenPopup<UIPopupGiftEffect>(); }
    static const TablePresentReward& FirstPresentOf(REWARD_TYPE type) {
        for (const auto& p : Table::Reward::tablePresentRewards) {
            if (p.type == ToInt(type)) return p;
        }
        static const TablePresentReward none;
        ADD_FAILURE() << "no present of that kind";
        return none;
    }
};

TEST_F(GiftAndOfferPopupsTest, TwoGiftsShowTwoBoxesInTurnAndTheGameGoesOnAfterTheLast) {
    Controller::Ingame::SetGiftCount(Data::Play(), 2);
    bool done = false;
    PopupRequest request{"Gift", 2};
    request.onClose = [&done] { done = true; };
    ASSERT_TRUE(IngamePopupRoutes::Open(request));
    UIPopupGiftEffect* gift = Gift();
    ASSERT_NE(gift, nullptr);
    gift->m_btnClose->Click();
    EXPECT_EQ(Data::Play().giftCount, 2) << "a tap before the box has opened throws nothing away";
    Seconds(1.5f);
    EXPECT_TRUE(gift->IsBoxOpen());
    EXPECT_EQ(gift->m_animRewardMove->CurrentClip(), "RewardFloat");
    EXPECT_TRUE(gift->m_animRewardMove->IsPlaying()) << "the reward floats once the box has opened";
    gift->m_btnClose->Click();
    gift->m_btnClose->Click();
    EXPECT_EQ(Data::Play().giftCount, 1) << "a double tap does not take the next gift too";
    ASSERT_EQ(Gift(), gift) << "the next box opened";
    EXPECT_FALSE(gift->IsBoxOpen()) << "from its start";
    EXPECT_FALSE(done);
    Seconds(1.5f);
    UIManager::Instance().AndroidBackKey();
    EXPECT_EQ(Data::Play().giftCount, 0);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(OwnedGems(), 0) << "closed gifts pay nothing";
}

TEST_F(GiftAndOfferPopupsTest, AGiftTakenThroughTheVideoIsPaidSavedAndCountedDone) {
    for (const REWARD_TYPE type : {REWARD_TYPE::GEM, REWARD_TYPE::ITEM}) {
        const TablePresentReward& present = FirstPresentOf(type);
        Controller::Ingame::SetGiftCount(Data::Play(), 1);
        User().prevGem = 0;
        auto* gift = UIManager::Instance().OpenPopup<UIPopupGiftEffect>();
        ASSERT_NE(gift, nullptr);
        gift->SetPresent(present);
        EXPECT_EQ(gift->m_textRewardCount->text, "x" + std::to_string(present.count));
        Seconds(1.5f);
        gift->m_btnShowAds->Click();
        gift->m_btnClose->Click();  // ignored while the video plays
        FinishVideo();
        EXPECT_EQ(Data::Play().giftCount, 0);
        EXPECT_EQ(Gift(), nullptr);
        if (type == REWARD_TYPE::GEM) {
            EXPECT_EQ(SavedPrevGem(), present.count) << "gems wait as pending gems, saved";
        } else {
            const ItemData* item = ProfileInPlay().data.item.GetItemData(present.reward);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->saveData->prevAddCount, present.count) << "items are credited at the next start-up";
        }
        Settle();
    }
}

TEST_F(GiftAndOfferPopupsTest, TheGemOfferPaysFiftyOnceClosesWithItsRewardAndRestartsTheGamesTime) {
    ProfileInPlay().data.user.shopPopupAdsRewardCount = 3;
    ASSERT_TRUE(IngamePopupRoutes::Open(PopupRequest{"RewardAdsGem"}));
    auto* offer = UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>();
    ASSERT_NE(offer, nullptr);
    offer->KeepGamePaused(engine::PauseToken::Hold());  // as the shop hands its pause on
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale, 0.0f);
    EXPECT_EQ(offer->m_textGemCount->text, "x50");
    offer->m_btnShowAds->Click();
    offer->m_btnShowAds->Click();
    FinishVideo();
    EXPECT_EQ(SavedPrevGem() + SavedGem(), 50);
    EXPECT_EQ(ProfileInPlay().data.user.shopPopupAdsRewardCount, 2) << "one offer video used";
    Settle();
    EXPECT_EQ(User().gem, 50);
    ASSERT_NE(RewardPopup(), nullptr);
    offer->m_btnShowAds->Click();
    Frames(3);
    EXPECT_FALSE(Ads().IsPlaying()) << "one video per offer";
    RewardPopup()->m_btnReceive->Click();
    Settle();
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr) << "receiving closed the offer too";
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_EQ(User().gem, 50);
}

}  // namespace
