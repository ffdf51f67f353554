// The shop over the lobby: the ball page's cards by state, buying a ball with exactly its price,
// one gem short sending the player to the gems, a locked ball doing nothing, selecting an owned
// ball, the visit counted with the game's time held, and the desktop store selling nothing.
#include <gtest/gtest.h>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "engine/app/PauseToken.h"
#include "engine/app/Time.h"
#include "rules/Controller.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/LobbyStore.h"
#include "ui/lobby/UIPopupBuyBall.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/lobby/UIShopBall.h"
#include "ui/lobby/UIShopTapItem.h"
#include "ui/rewards/RewardPopups.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"
#include "ui/shell/UiParts.h"

namespace {

// Ball 2 of the table: 500 gems, open from level 5; ball 4 opens at level 20.
constexpr int kPricedBall = 2;
constexpr int kLockedBall = 4;

class UIPopupShopTest : public LobbyFixture {
protected:
    void OpenShop(SHOP_TYPE type, int gems) {
        OpenLobby([gems] {
            for (int level = 1; level <= 6; ++level) {
                ProfileInPlay().data.level.GetLevelData(level)->saveData->state = ToInt(LEVEL_STATE::COMPLETE);
            }
            ProfileInPlay().data.user.userData.saveData->gem = gems;
            Controller::Shop::CheckOpenBall(ProfileInPlay());
        });
        shop = UIManager::Instance().OpenPopup<UIPopupShop>();
        ASSERT_NE(shop, nullptr);
        shop->SetData(type);
        Frames(30);
        Layout();
    }
    static BallData& Ball(int index) { return *ProfileInPlay().data.ball.GetBallData(index); }
    UIShopBall* Card(int index) const {
        engine::UiScrollView* list = shop->m_ballPage->m_transBalls;
        engine::Node* row = list->RowNode(index / UIShopTapItem::kBallsPerRow);
        if (row == nullptr) return nullptr;
        engine::Node* slot = row->Find("Slot" + std::to_string(index % UIShopTapItem::kBallsPerRow));
        return slot != nullptr ? slot->GetBehaviourInChildren<UIShopBall>() : nullptr;
    }
    static UIPopupNotice* Notice() { return UIManager::Instance().GetOpenPopup<UIPopupNotice>(); }
    static UIPopupBuyBall* Question() { return UIManager::Instance().GetOpenPopup<UIPopupBuyBall>(); }
    static int Gems() { return ProfileInPlay().data.user.userData.saveData->gem; }

    UIPopupShop* shop = nullptr;
};

TEST_F(UIPopupShopTest, ABallBoughtWithExactlyItsPriceIsOwnedSelectedAndMarkedOnItsCard) {
    OpenShop(SHOP_TYPE::BALL, 500);
    ASSERT_EQ(Ball(kPricedBall).price, 500);
    ASSERT_EQ(Ball(kPricedBall).saveData->state, ToInt(BALL_STATE::OPEN));
    ASSERT_TRUE(Card(kPricedBall)->m_objPrice->ActiveSelf());
    EXPECT_EQ(Card(kPricedBall)->m_textPrice->text, "500");
    ASSERT_TRUE(Card(0)->m_objSelect->ActiveSelf()) << "the first ball is in use on a fresh start";

    Card(kPricedBall)->m_btnClick->Click();
    Frames(30);
    ASSERT_NE(Question(), nullptr) << "a purchase is confirmed first";
    EXPECT_EQ(Gems(), 500) << "nothing is spent before the answer";
    EXPECT_EQ(Question()->m_imgBall->sprite, "balls/ball_2") << "the question shows the ball it buys";
    EXPECT_EQ(Question()->m_textPrice->text, "500");
    EXPECT_TRUE(Question()->m_rectGemIcon->ActiveInHierarchy());
    Question()->m_btnYes->Click();
    Frames(30);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Ball(kPricedBall).saveData->state, ToInt(BALL_STATE::GET));
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, kPricedBall);
    EXPECT_TRUE(Card(kPricedBall)->m_objSelect->ActiveSelf());
    EXPECT_FALSE(Card(kPricedBall)->m_objPrice->ActiveSelf());
    EXPECT_FALSE(Card(0)->m_objSelect->ActiveSelf()) << "the old selection loses its mark";
    EXPECT_TRUE(Card(0)->m_objEnable->ActiveSelf());
}

TEST_F(UIPopupShopTest, OneGemShortShowsTheGemTabWithoutAskingAndSpendsNothing) {
    OpenShop(SHOP_TYPE::BALL, 499);
    Card(kPricedBall)->m_btnClick->Click();
    Frames(30);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    EXPECT_TRUE(shop->m_arrayShopItems[ToInt(SHOP_TYPE::GEM)]->ActiveSelf());
    EXPECT_FALSE(shop->m_arrayShopItems[ToInt(SHOP_TYPE::BALL)]->ActiveSelf());
    EXPECT_EQ(Gems(), 499);
    EXPECT_EQ(Ball(kPricedBall).saveData->state, ToInt(BALL_STATE::OPEN));
}

TEST_F(UIPopupShopTest, TheGemCountersShopButtonTurnsAnOpenShopToItsGems) {
    OpenShop(SHOP_TYPE::BALL, 100);
    ASSERT_NE(shop->m_uiGem, nullptr);
    ASSERT_NE(shop->m_uiGem->m_btnShop, nullptr);
    EXPECT_TRUE(shop->m_uiGem->m_btnShop->Click());
    Frames(2);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupShop>(), shop) << "the same shop, not a second one";
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    EXPECT_TRUE(shop->m_arrayShopItems[ToInt(SHOP_TYPE::GEM)]->ActiveSelf());
    EXPECT_FALSE(shop->m_arrayShopItems[ToInt(SHOP_TYPE::BALL)]->ActiveSelf());
}

// The balance is checked again at the answer: gems spent elsewhere while the question was open
// (a continue, another popup) must not buy the ball into a debt.
TEST_F(UIPopupShopTest, GemsLoweredWhileTheQuestionIsOpenAreCheckedAgainAtYes) {
    OpenShop(SHOP_TYPE::BALL, 500);
    Card(kPricedBall)->m_btnClick->Click();
    Frames(30);
    ASSERT_NE(Question(), nullptr);
    Controller::User::AddGem(ProfileInPlay(), -1);
    Question()->m_btnYes->Click();
    Frames(30);
    EXPECT_EQ(Gems(), 499) << "nothing spent";
    EXPECT_EQ(Ball(kPricedBall).saveData->state, ToInt(BALL_STATE::OPEN)) << "not bought";
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 0);
}

TEST_F(UIPopupShopTest, ABallNotYetOpenByLevelShowsItsLevelAndIgnoresPresses) {
    OpenShop(SHOP_TYPE::BALL, 5000);
    UIShopBall* card = Card(kLockedBall);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->m_objLock->ActiveSelf());
    EXPECT_FALSE(card->m_objPrice->ActiveSelf());
    EXPECT_TRUE(card->m_textLock->text.ends_with(" 20"));
    card->m_btnClick->Click();
    Frames(30);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Gems(), 5000);
    EXPECT_EQ(Ball(kLockedBall).saveData->state, ToInt(BALL_STATE::CLOSE));
    EXPECT_EQ(shop->m_type, SHOP_TYPE::BALL);
}

TEST_F(UIPopupShopTest, SelectingAnOwnedBallChangesTheGamesBall) {
    OpenShop(SHOP_TYPE::BALL, 0);
    ASSERT_EQ(Ball(1).saveData->state, ToInt(BALL_STATE::GET)) << "ball 1 is free from level 1";
    int changes = 0;
    engine::Subscription changed(Controller::Shop::m_eventChangeBall, [&changes] { ++changes; });
    Card(1)->m_btnClick->Click();
    EXPECT_EQ(ProfileInPlay().data.ball.GetSelectBall()->index, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Card(1)->m_objSelect->ActiveSelf());
    EXPECT_FALSE(Card(0)->m_objSelect->ActiveSelf());
}

// Each question shows the ball pressed and its own price, the popup being reused between them.
TEST_F(UIPopupShopTest, TheBuyQuestionShowsTheBallPressedAndItsPriceEachTime) {
    OpenShop(SHOP_TYPE::BALL, 5000);
    for (int level = 7; level <= 20; ++level) {
        ProfileInPlay().data.level.GetLevelData(level)->saveData->state = ToInt(LEVEL_STATE::COMPLETE);
    }
    Controller::Shop::CheckOpenBall(ProfileInPlay());
    shop->m_ballPage->Refresh();
    for (const auto& [ball, price] : {std::pair{2, "500"}, std::pair{4, "700"}}) {
        SCOPED_TRACE(ball);
        ASSERT_EQ(Ball(ball).saveData->state, ToInt(BALL_STATE::OPEN));
        Card(ball)->m_btnClick->Click();
        Frames(30);
        ASSERT_NE(Question(), nullptr);
        EXPECT_EQ(Question()->m_imgBall->sprite, "balls/ball_" + std::to_string(ball));
        EXPECT_EQ(Question()->m_textPrice->text, price);
        Question()->m_btnNo->Click();
        Frames(30);
        EXPECT_EQ(Question(), nullptr);
        EXPECT_EQ(Gems(), 5000) << "no spends nothing";
    }
}

// "Balls +0" read as a loss: a ball that brings no extra balls says nothing about them.
TEST_F(UIPopupShopTest, ACardNamesExtraBallsOnlyForABallThatBringsThem) {
    OpenShop(SHOP_TYPE::BALL, 0);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const UIShopBall* card = Card(i);
        ASSERT_NE(card, nullptr);
        const int extra = Ball(i).addBallCount;
        EXPECT_EQ(card->m_textAddBall->GetNode()->ActiveSelf(), extra > 0);
        if (extra > 0) EXPECT_NE(card->m_textAddBall->text.find("+" + std::to_string(extra)), std::string::npos);
    }
    ASSERT_EQ(Ball(10).addBallCount, 1) << "the table's first ball with an extra ball";
}

TEST_F(UIPopupShopTest, EveryGemOfferShowsTheGemsItPays) {
    OpenShop(SHOP_TYPE::GEM, 0);
    const std::vector<GemPack> packs = LobbyStore::LoadPacks();
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(shop->m_textAdsGemCount->text, "50");
    ASSERT_NE(shop->m_textPackGemCount, nullptr);
    EXPECT_EQ(shop->m_textPackGemCount->text, UiParts::Count(packs.front().gem));
    EXPECT_TRUE(shop->m_textPackGemCount->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(shop->m_textAdsGemCount->GetNode()->ActiveInHierarchy());
}

TEST_F(UIPopupShopTest, EnteringCountsAVisitHoldsTheGameTimeAndLeavingClearsTheNewMarks) {
    OpenLobby([] {});
    UIManager::Instance().CloseAllPopup();  // today's bonus, opened by itself
    const int before = ProfileInPlay()
                           .data.achievement.GetAchievementData(ToInt(ACHIEVEMENT_TYPE::VISIT_SHOP))
                           ->saveData->achievementCount;
    Ball(kPricedBall).isNewOpenBall = true;
    shop = UIManager::Instance().OpenPopup<UIPopupShop>();
    ASSERT_NE(shop, nullptr);
    shop->SetData(SHOP_TYPE::BALL);
    Frames(30);
    EXPECT_EQ(ProfileInPlay()
                  .data.achievement.GetAchievementData(ToInt(ACHIEVEMENT_TYPE::VISIT_SHOP))
                  ->saveData->achievementCount,
              before + 1);
    EXPECT_EQ(engine::Time::Get().timeScale, 0.0f);
    EXPECT_FALSE(shop->m_arrayShopItems[ToInt(SHOP_TYPE::GEM)]->ActiveSelf());
    shop->AndroidBackKey();
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_FALSE(Ball(kPricedBall).isNewOpenBall);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::NONE);
}

// The gem shop's close offers gems for a video; the game stays paused under the offer and runs
// again when the offer closes, not when the shop does.
TEST_F(UIPopupShopTest, TheGemShopHandsItsPauseToTheVideoOfferThatFollowsIt) {
    RegisterRewardPopups();  // the offer opens by its class name, as the app registers it
    OpenShop(SHOP_TYPE::GEM, 0);
    ProfileInPlay().data.user.shopPopupAdsRewardCount = 1;
    EXPECT_EQ(engine::Time::Get().timeScale, 0.0f);
    shop->AndroidBackKey();
    Frames(30);
    auto* offer = UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>();
    ASSERT_NE(offer, nullptr) << "the offer follows the gem shop";
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupShop>(), nullptr);
    EXPECT_EQ(engine::Time::Get().timeScale, 0.0f) << "still paused under the offer";
    UIManager::Instance().ClosePopup(offer);
    EXPECT_EQ(engine::Time::Get().timeScale, 1.0f);
    EXPECT_EQ(engine::PauseToken::HolderCount(), 0);
}

// The player asked for the shop, not for the offer: it comes once a session, with its sound.
TEST_F(UIPopupShopTest, TheOfferAfterTheGemShopComesOnceASessionWithThePopupSound) {
    RegisterRewardPopups();
    const std::string opening = SoundManager::EffectPath(SoundManager::SOUND_EFFECT_TYPE::Popup_open);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        OpenShop(SHOP_TYPE::GEM, 0);
        ProfileInPlay().data.user.shopPopupAdsRewardCount = 3;
        const int sounds = recorder->CountPlays(opening);
        shop->AndroidBackKey();
        Frames(30);
        auto* offer = UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>();
        EXPECT_EQ(offer != nullptr, visit == 0);
        EXPECT_EQ(recorder->CountPlays(opening) - sounds, visit == 0 ? 1 : 0);
        if (offer != nullptr) UIManager::Instance().ClosePopup(offer);
        Frames(30);
    }
}

// A shop opened from another screen (a continue waiting under it) closes onto that screen, never
// under an offer on top of it; the session's one offer is still there for a shop closed onto the
// bare scene.
TEST_F(UIPopupShopTest, TheOfferNeverOpensOverAnotherPopupAndIsNotSpentThere) {
    RegisterRewardPopups();
    OpenShop(SHOP_TYPE::GEM, 0);
    ProfileInPlay().data.user.shopPopupAdsRewardCount = 0;  // this first visit offers nothing
    shop->AndroidBackKey();
    Frames(30);
    auto* under = UIManager::Instance().OpenPopup<UIPopupNotice>();
    ASSERT_NE(under, nullptr);
    shop = UIManager::Instance().OpenPopup<UIPopupShop>();
    ASSERT_NE(shop, nullptr);
    Frames(30);
    ProfileInPlay().data.user.shopPopupAdsRewardCount = 3;
    shop->AndroidBackKey();
    Frames(30);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), under) << "back to the screen under the shop";
    EXPECT_EQ(ProfileInPlay().data.user.shopOffersThisSession, 0);
    UIManager::Instance().ClosePopup(under);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>(), nullptr) << "nothing waited to follow";
    shop = UIManager::Instance().OpenPopup<UIPopupShop>();
    Frames(30);
    shop->AndroidBackKey();
    Frames(30);
    EXPECT_NE(UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>(), nullptr);
}

TEST_F(UIPopupShopTest, TheDesktopStoreSaysPurchasesAreNotAvailableAndGrantsNothing) {
    OpenShop(SHOP_TYPE::GEM, 10);
    shop->m_btnGemPack->Click();
    Frames(30);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->m_textContents->text,
              TranslateManager::Instance().GetTranslateText(LobbyStoreUnavailable::kMessageKey));
    Notice()->m_btnOK->Click();
    Frames(30);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->prevGem, 0);
}

// A phone's store as the shop sees it: it answers later, and only a confirmed purchase pays.
class ScriptedStore : public LobbyStore {
public:
    void Purchase(const std::string& productId, Granted granted) override {
        asked.push_back(productId);
        pending = std::move(granted);
    }
    std::vector<std::string> asked;
    Granted pending;
};

TEST_F(UIPopupShopTest, APaidPackIsGrantedItsTablesGemsOnlyWhenTheStoreConfirms) {
    const std::vector<GemPack> packs = LobbyStore::LoadPacks();
    ASSERT_FALSE(packs.empty());
    struct DesktopStoreAfter {
        ~DesktopStoreAfter() { LobbyStore::Install(nullptr); }
    } restore;
    auto store = std::make_unique<ScriptedStore>();
    ScriptedStore* scripted = store.get();
    LobbyStore::Install(std::move(store));
    OpenShop(SHOP_TYPE::GEM, 10);
    shop->m_btnGemPack->Click();
    Frames(10);
    ASSERT_EQ(scripted->asked, std::vector<std::string>{packs.front().productId});
    EXPECT_EQ(Gems(), 10) << "nothing before the store confirms";
    ASSERT_TRUE(scripted->pending);
    scripted->pending();
    EXPECT_EQ(Gems(), 10 + packs.front().gem);
}

}  // namespace
