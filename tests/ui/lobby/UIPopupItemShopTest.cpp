// The item shop as the game opens it by request: the priced slots and the video slot, the video's
// cool-down kept across a restart, counts growing one by one, the bundle at exactly its price,
// too few gems sending the player to the gems, and the request's close action.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyFixture.h"
#include "ui/lobby/UIItemShopItem.h"
#include "ui/lobby/UIPopupItemShop.h"
#include "ui/lobby/UIPopupReview.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/UIManager.h"

namespace {

// Drives the item shop through a running lobby, clicking its buttons and then comparing the labels
// with the saved counts and gems. Each test opens the lobby, sets up the profile, asks
// IngamePopupRoutes for the popup with the tapped item's type, and runs frames so that clips and
// videos end before it looks. The fixture's shop pointer is the state the helpers share, so
// OpenItemShop has to come before VideoSlot(). The waits take 60 frames as a second: a video of
// 0.2 s is 12 frames, and 30 more leave time for the reward.
constexpr float kVideoSec = 0.2f;

class UIPopupItemShopTest : public LobbyFixture {
protected:
    // The ad manager is a singleton that outlives the test, so its service is shut down here,
    // before the lobby is taken down. This also runs for tests that did not start videos.
    void TearDown() override {
        AdManager::Instance().Shutdown();
        LobbyFixture::TearDown();
    }
    // Hands a desktop video service with a very short video to the ad manager, which takes
    // ownership of it. The length is set before the move because the local pointer is empty
    // afterwards.
    void StartVideos() {
        auto ads = std::make_unique<DesktopVideoAds>();
        ads->SetVideoSeconds(kVideoSec);
        AdManager::Instance().Init(std::move(ads));
        Frames(6);
    }
    // Opened as the game opens it when the tapped item has run out.
    void OpenItemShop(ITEM_TYPE type, std::function<void()> onClose = {}) {
        // The request carries the item type as a plain number; the shop's last slot offers that
        // item for a video.
        PopupRequest request{"ItemShop", ToInt(type)};
        request.onClose = std::move(onClose);
        // ASSERT macros need a function that returns void, so the popup is handed over through the
        // shop member and not as a return value.
        ASSERT_TRUE(IngamePopupRoutes::Open(request));
        shop = UIManager::Instance().GetOpenPopup<UIPopupItemShop>();
        ASSERT_NE(shop, nullptr);
        Frames(30);
        ASSERT_TRUE(shop->IsOpenComplete());
        // There are as many slots as table items, but the last slot is the video's. The priced
        // slots therefore cover the table up to its last item but one.
        ASSERT_EQ(shop->m_arrayShopItems.size(), ProfileInPlay().data.item.items.size());
    }
    UIItemShopItem* VideoSlot() const { return shop->m_arrayShopItems.back(); }
    // Looks the record up in the profile on each call, so the figure is also right after Restart()
    // has read the documents back.
    static int Count(ITEM_TYPE type) { return ProfileInPlay().data.item.GetItemData(ToInt(type))->saveData->count; }
    // Writes the save record directly and not through Controller::Item. The tests call it before
    // the shop opens, so the slots draw the new figure when they are built.
    static void SetCount(ITEM_TYPE type, int n) {
        ProfileInPlay().data.item.GetItemData(ToInt(type))->saveData->count = n;
    }
    // A null node counts as not shown, so a missing widget fails an EXPECT_TRUE instead of
    // crashing the test.
    static bool Shown(engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    static bool Shown(engine::UiText* text) { return text != nullptr && Shown(text->GetNode()); }

    // Not owned here. Each OpenItemShop sets it again, and after a restart it must be set again
    // before use.
    UIPopupItemShop* shop = nullptr;
};

TEST_F(UIPopupItemShopTest, PricedSlotsShowTheTableAndTheLastSlotOffersTheTappedItemForAVideo) {
    OpenLobby([] {});
    // Four is a figure of the test's own, so the "x4" expected on slot 0 below proves that the
    // label comes from the saved count.
    SetCount(ITEM_TYPE::REDUCE_HP, 4);
    OpenItemShop(ITEM_TYPE::ADD_BALL);
    // Leaves out the video slot at the end. Writing i + 1 < size() also avoids size() - 1, which
    // would wrap round to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < shop->m_arrayShopItems.size(); ++i) {
        SCOPED_TRACE(i);
        const UIItemShopItem* slot = shop->m_arrayShopItems[i];
        const ItemData& item = ProfileInPlay().data.item.items[i];
        EXPECT_FALSE(slot->m_isAds);
        EXPECT_TRUE(Shown(slot->m_objPrice));
        EXPECT_FALSE(Shown(slot->m_objAds));
        EXPECT_EQ(slot->m_textPrice->text, std::to_string(item.price));
        EXPECT_EQ(slot->m_textItemCount->text, "x" + std::to_string(item.saveData->count));
        // Icon files are numbered from one and types from zero: type 0 shows item_icon_01 and type
        // 1 shows item_icon_02.
        EXPECT_EQ(slot->m_imgItemIcon->sprite, "item/item_icon_0" + std::to_string(item.type + 1));
    }
    EXPECT_EQ(shop->m_arrayShopItems[0]->m_textItemCount->text, "x4");
    UIItemShopItem* video = VideoSlot();
    EXPECT_TRUE(video->m_isAds);
    EXPECT_EQ(video->m_imgItemIcon->sprite, "item/item_icon_02") << "the tapped item, not the table's last";
    // On the video slot the figure is what one video pays, not how many the player holds.
    EXPECT_EQ(video->m_textItemCount->text, "x1");
    EXPECT_TRUE(Shown(video->m_textFree));
    EXPECT_FALSE(Shown(video->m_textRemainAdsTime));
}

TEST_F(UIPopupItemShopTest, TheVideoSlotsCoolDownSurvivesARestartAndEndsAfterAnHour) {
    OpenLobby([] {});
    StartVideos();
    const int before = Count(ITEM_TYPE::ADD_BALL);
    OpenItemShop(ITEM_TYPE::ADD_BALL);
    VideoSlot()->m_btnBuyItem->Click();
    // 0.2 * 60 + 30 = 42 frames: 12 for the video and 30 for the reward and the labels.
    Frames(static_cast<int>(kVideoSec * 60) + 30);
    EXPECT_EQ(Count(ITEM_TYPE::ADD_BALL), before + 1) << "watched to the end: one item";
    EXPECT_FALSE(Shown(VideoSlot()->m_textFree));
    ASSERT_TRUE(Shown(VideoSlot()->m_textRemainAdsTime));
    EXPECT_EQ(VideoSlot()->m_textRemainAdsTime->text, "60:00");

    // The shop is closed and its closing clip finished before the clock jumps, so the later
    // opening has to work out the remaining time from what was saved.
    shop->AndroidBackKey();
    Frames(30);
    AdvanceSeconds(10 * 60);
    Restart();  // the documents written and read back; every live figure gone
    ASSERT_EQ(Count(ITEM_TYPE::ADD_BALL), before + 1);
    OpenItemShop(ITEM_TYPE::ADD_BALL);
    EXPECT_FALSE(Shown(VideoSlot()->m_textFree)) << "still cooling down after the restart";
    // An hour less the ten minutes that passed: 3600 - 600 = 3000 seconds, shown as 50:00.
    EXPECT_EQ(VideoSlot()->m_textRemainAdsTime->text, "50:00");
    VideoSlot()->m_btnBuyItem->Click();
    Frames(static_cast<int>(kVideoSec * 60) + 30);
    EXPECT_EQ(Count(ITEM_TYPE::ADD_BALL), before + 1) << "no video while it cools down";

    // Ten minutes before the restart and fifty now make up the full hour.
    AdvanceSeconds(50 * 60);
    Frames(30);  // the countdown looks again every 0.3 s
    EXPECT_TRUE(Shown(VideoSlot()->m_textFree));
    EXPECT_FALSE(Shown(VideoSlot()->m_textRemainAdsTime));
    // The video service was installed before the restart and is not installed again, so this click
    // also shows that it still serves the reopened shop.
    VideoSlot()->m_btnBuyItem->Click();
    Frames(static_cast<int>(kVideoSec * 60) + 30);
    EXPECT_EQ(Count(ITEM_TYPE::ADD_BALL), before + 2);
}

TEST_F(UIPopupItemShopTest, CountsGrowingInQuickSuccessionAreCountedUpOneEveryStepWithoutSkipping) {
    OpenLobby([] {});
    SetCount(ITEM_TYPE::REDUCE_HP, 0);
    OpenItemShop(ITEM_TYPE::REDUCE_HP);
    UIItemShopItem* slot = shop->m_arrayShopItems[0];
    // All three are added with no frame between them, so the label falls behind the saved count
    // and has to catch up.
    for (int i = 0; i < 3; ++i) Controller::Item::AddItem(ProfileInPlay(), ToInt(ITEM_TYPE::REDUCE_HP), 1);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        // Notes the label only when it differs from the last one noted. The first look comes
        // before any frame has run, so expecting "x1" first means that the first step is taken
        // during AddItem itself; a skipped step would leave a gap in the list.
        if (shown.empty() || shown.back() != slot->m_textItemCount->text) shown.push_back(slot->m_textItemCount->text);
        Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x1", "x2", "x3"}));
    // The slot's own counter has caught up with the three items added.
    EXPECT_EQ(slot->m_prevCount, 3);
    EXPECT_EQ(VideoSlot()->m_textItemCount->text, "x1") << "the video slot keeps its offer of one";
}

TEST_F(UIPopupItemShopTest, PurchasesCheckTheGemsFirstAndTheBundleCostsExactlyItsPrice) {
    OpenLobby([] {});
    SetCount(ITEM_TYPE::REDUCE_HP, 0);
    const int price = ProfileInPlay().data.item.GetItemData(ToInt(ITEM_TYPE::REDUCE_HP))->price;
    // One gem below the price, the closest balance that must still be refused.
    ProfileInPlay().data.user.userData.saveData->gem = price - 1;
    OpenItemShop(ITEM_TYPE::REDUCE_HP);
    shop->m_arrayShopItems[0]->m_btnBuyItem->Click();
    Frames(30);
    auto* gems = UIManager::Instance().GetOpenPopup<UIPopupShop>();
    ASSERT_NE(gems, nullptr) << "one gem short: the gems instead";
    EXPECT_EQ(gems->m_type, SHOP_TYPE::GEM);
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), 0);
    // The item shop stayed open under the gem shop, so the same shop pointer is used again for the
    // next purchase.
    gems->AndroidBackKey();
    Frames(30);

    ProfileInPlay().data.user.userData.saveData->gem = price;
    // No frames run before the checks: the item and the payment are both settled within the click.
    shop->m_arrayShopItems[0]->m_btnBuyItem->Click();
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), 1);
    EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->gem, 0);

    // A starting balance and whether the bundle can be bought with it, one case on each side of
    // the price.
    struct Case {
        int gems;
        bool bought;
    };
    for (const Case& c :
         {Case{UIPopupItemShop::kPackagePrice - 1, false}, Case{UIPopupItemShop::kPackagePrice, true}}) {
        SCOPED_TRACE(c.gems);
        ProfileInPlay().data.user.userData.saveData->gem = c.gems;
        // The counts are read again in each round, because earlier purchases have already changed
        // them and only the difference matters.
        const int ball = Count(ITEM_TYPE::ADD_BALL);
        const int hp = Count(ITEM_TYPE::REDUCE_HP);
        const int line = Count(ITEM_TYPE::REMOVE_LASTLINE);
        const int aim = Count(ITEM_TYPE::GOLDEN_AIM);
        shop->m_btnPackage->Click();
        Frames(30);
        const int got = c.bought ? UIPopupItemShop::kPackageCount : 0;
        EXPECT_EQ(Count(ITEM_TYPE::ADD_BALL), ball + got);
        EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), hp + got);
        EXPECT_EQ(Count(ITEM_TYPE::REMOVE_LASTLINE), line + got);
        EXPECT_EQ(Count(ITEM_TYPE::GOLDEN_AIM), aim) << "not in the bundle";
        // A purchase at exactly the price leaves nothing; a refused one leaves the balance as it
        // was.
        EXPECT_EQ(ProfileInPlay().data.user.userData.saveData->gem, c.bought ? 0 : c.gems);
        auto* open = UIManager::Instance().GetOpenPopup<UIPopupShop>();
        EXPECT_EQ(open != nullptr, !c.bought) << "too few gems open the gem tab";
        if (open != nullptr) {
            // The gem shop has to be gone before the next round, which expects none to be open
            // after a successful purchase.
            open->AndroidBackKey();
            Frames(30);
        }
    }
}

TEST_F(UIPopupItemShopTest, TheRequestsCloseActionRunsOnceAfterTheShopHasClosed) {
    OpenLobby([] {});
    int closed = 0;
    // The action captures a local counter by reference, so the shop must close while this test is
    // still running.
    OpenItemShop(ITEM_TYPE::ADD_BALL, [&closed] { ++closed; });
    EXPECT_EQ(closed, 0);
    shop->AndroidBackKey();
    EXPECT_EQ(closed, 0) << "not before the closing clip has ended";
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupItemShop>(), nullptr);
    // Opened this time with an empty action. Had the earlier one been kept by the popup, the
    // counter would reach 2.
    OpenItemShop(ITEM_TYPE::ADD_BALL);
    shop->AndroidBackKey();
    Frames(30);
    EXPECT_EQ(closed, 1) << "a later opening without an action runs none";
}

TEST_F(UIPopupItemShopTest, ALanguageChangeRelabelsTheItemShopTheReviewAndTheLobbyAtOnce) {
    OpenLobby([] {});
    OpenItemShop(ITEM_TYPE::ADD_BALL);
    // The review opens on top while the item shop stays open below it, so one language change has
    // three layers to reach.
    ASSERT_TRUE(IngamePopupRoutes::Open(PopupRequest{"Review"}));
    auto* review = UIManager::Instance().GetOpenPopup<UIPopupReview>();
    ASSERT_NE(review, nullptr);
    Frames(30);
    // Looks the key up at the moment of the call, so the expected words follow the language of
    // each step.
    const auto text = [](const char* key) { return TranslateManager::Instance().GetTranslateText(key); };
    for (int step = 0; step < 3; ++step) {
        // A copy, since the label itself is about to change.
        const std::string before = shop->m_textTitle->text;
        Controller::Setting::ChangeLanguage(ProfileInPlay());
        SCOPED_TRACE(text("Lobby_Language_Name"));
        // Without this check a language change that did nothing would pass, as the label and the
        // lookup would still agree. No frame runs in between, so the relabelling has to happen
        // inside the call.
        EXPECT_NE(shop->m_textTitle->text, before);
        EXPECT_EQ(shop->m_textTitle->text, text("Normal13"));
        EXPECT_EQ(shop->m_textItemPackage->text, text("Normal149"));
        EXPECT_EQ(shop->m_textPackageExplain->text, text("Normal134"));
        EXPECT_EQ(VideoSlot()->m_textFree->text, text("Normal20"));
        EXPECT_EQ(review->m_textExplain->text, text("Normal71"));
        EXPECT_EQ(review->m_textLater->text, text("Normal84"));
        EXPECT_EQ(lobby->m_textShop->text, text("Normal39")) << "the lobby under both";
        EXPECT_EQ(shop->m_textTitle->font, review->m_textLater->font) << "one language, one bold font";
    }
}

}  // namespace

namespace {

// An icon and the visible part of its centred text, in canvas units across their parent.
struct IconAndText {
    // The text edges are those of the drawn words, not of the text's box, which may be much wider.
    float iconLeft, iconRight, textLeft, textRight, parentCentre;
};

IconAndText Placed(engine::Node* icon, engine::UiText* text) {
    const engine::Rect i = icon->GetBehaviour<engine::UiRect>()->Computed();
    const engine::Rect t = text->GetNode()->GetBehaviour<engine::UiRect>()->Computed();
    // Words narrower than their box are measured by their own width, wider ones by the box. A box
    // from 100 to 300 with words 80 wide has its centre at 200, which gives edges at 160 and 240.
    const float visible = std::min(t.width, text->PreferredWidth());
    const float textCentre = t.x + t.width / 2;
    return {i.x, i.x + i.width, textCentre - visible / 2, textCentre + visible / 2,
            icon->Parent()->GetBehaviour<engine::UiRect>()->Computed().Center().x};
}

}  // namespace

// The template's own places once counted twice: the gem marks stood far left of their prices.
// Each pair is centred on its button, the icon before the text in reading order.
TEST_F(UIPopupItemShopTest, EachPriceAndFreeCaptionHasItsIconJustBeforeItAndThePairCentred) {
    OpenLobby([] {});
    for (LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::AR}) {
        // Set on the manager directly, so the change event is raised by hand below for the screens
        // that listen to it.
        TranslateManager::Instance().SetLanguageData(language);
        OpenItemShop(ITEM_TYPE::ADD_BALL);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        // The rectangles read by Placed must be worked out again after the texts have changed.
        Layout();
        const bool rtl = language == LANGUAGE_TYPE::AR;
        // Collected anew for each language, since the shop is opened again in each round.
        std::vector<std::pair<engine::Node*, engine::UiText*>> pairs = {
            {shop->m_btnPackage->GetNode()->Find("GemIcon"), shop->m_textPackagePrice},
            {VideoSlot()->m_rectAdsIcon, VideoSlot()->m_textFree}};
        for (std::size_t i = 0; i + 1 < shop->m_arrayShopItems.size(); ++i) {
            pairs.emplace_back(shop->m_arrayShopItems[i]->m_rectGemIcon, shop->m_arrayShopItems[i]->m_textPrice);
        }
        for (const auto& [icon, text] : pairs) {
            SCOPED_TRACE(std::string(rtl ? "AR " : "EN ") + text->GetNode()->Parent()->Name() + " " + text->text);
            ASSERT_NE(icon, nullptr);
            const IconAndText p = Placed(icon, text);
            // The outer edges of the pair, whichever side the icon is on, so one centring check
            // serves both reading directions.
            const float left = std::min(p.iconLeft, p.textLeft), right = std::max(p.iconRight, p.textRight);
            EXPECT_NEAR((left + right) / 2, p.parentCentre, 4.0f) << "the pair is centred";
            if (rtl) {
                // Both directions allow the same spacing: the icon may overlap the words by up to
                // 8 units or stand up to 12 away. With words ending at 200, its left edge may lie
                // from 192 to 212.
                EXPECT_GE(p.iconLeft, p.textRight - 8.0f) << "the icon is right of the text";
                EXPECT_LE(p.iconLeft, p.textRight + 12.0f) << "and close to it";
            } else {
                EXPECT_LE(p.iconRight, p.textLeft + 8.0f) << "the icon is left of the text";
                EXPECT_GE(p.iconRight, p.textLeft - 12.0f) << "and close to it";
            }
        }
        // Closed so that the next language starts with a newly opened shop.
        UIManager::Instance().CloseAllPopup();
        Frames(30);
    }
    // The translation manager is shared beyond this test, so English is put back.
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
}
