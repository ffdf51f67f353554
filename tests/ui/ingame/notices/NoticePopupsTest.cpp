// The cheer, the damage flash, the tutorials and their pointing hands, as the game opens them by
// request over a running game.

#include <cmath>

#include "engine/ui/Canvas.h"
#include "ui/ingame/notices/NoticesFixture.h"
#include "ui/ingame/notices/UIPopupExclamation.h"
#include "ui/ingame/notices/UIPopupReduceHpEffect.h"
#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"
#include "ui/ingame/notices/UIPopupTutorialItem.h"
#include "ui/ingame/notices/UIPopupTutorialSplash.h"

namespace {

class NoticePopupsTest : public NoticesFixture {};

TEST_F(NoticePopupsTest, TheCheerFollowsTheComboThresholdsAndClosesItselfAfterItsTime) {
    StartGame(2);
    struct Case {
        int combo;
        int cheer;
    };
    const Case cases[] = {{21, 0}, {25, 0}, {26, 1}, {30, 1}, {31, 2}, {35, 2}, {36, 3}, {120, 3}};
    for (const Case& c : cases) {
        int closed = 0;
        PopupRequest request{"Exclamation", c.combo, 0.0f, false, true};
        request.onClose = [&closed] { ++closed; };
        ASSERT_TRUE(IngamePopupRoutes::Open(request));
        auto* cheer = UIManager::Instance().GetOpenPopup<UIPopupExclamation>();
        ASSERT_NE(cheer, nullptr);
        EXPECT_EQ(cheer->CheerShown(), c.cheer) << "combo " << c.combo;
        EXPECT_EQ(cheer->m_imgIcon->sprite, "ui/notice_cheer_" + std::to_string(c.cheer + 1)) << "combo " << c.combo;
        EXPECT_EQ(cheer->m_textCheer->text, Text(UIPopupExclamation::CheerKey(c.cheer).c_str()));
        EXPECT_FALSE(Top().isBackRaycastTarget) << "the board stays touchable under the cheer";
        Frames(96);  // 1.6 s
        EXPECT_NE(UIManager::Instance().GetOpenPopup<UIPopupExclamation>(), nullptr) << "combo " << c.combo;
        Frames(12);
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupExclamation>(), nullptr) << "combo " << c.combo;
        EXPECT_EQ(closed, 1) << "combo " << c.combo;
    }
}

TEST_F(NoticePopupsTest, ACheerTheGameClosesEarlyStopsItsTimerAndRunsNoCloseAction) {
    StartGame(2);
    int closed = 0;
    PopupRequest request{"Exclamation", 40, 0.0f, false, true};
    request.onClose = [&closed] { ++closed; };
    ASSERT_TRUE(IngamePopupRoutes::Open(request));
    Frames(30);
    IngameMeta::Get().closePopup("Exclamation");
    Frames(120);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupExclamation>(), nullptr);
}

TEST_F(NoticePopupsTest, TheDamageFlashBlocksTouchesThenTellsItsCallerBeforeClosing) {
    StartGame(2);
    bool closedWhenTold = false;
    int told = 0;
    PopupRequest request{"ReduceHp", 0, 0.0f};
    request.onClose = [&] {
        ++told;
        closedWhenTold = UIManager::Instance().GetOpenPopup<UIPopupReduceHpEffect>() == nullptr;
    };
    ASSERT_TRUE(IngamePopupRoutes::Open(request));
    EXPECT_TRUE(Top().isBackRaycastTarget);
    EXPECT_EQ(Top().backAlpha, 0.0f);
    Frames(38);  // 0.633 s
    EXPECT_EQ(told, 0);
    Frames(4);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(closedWhenTold) << "the caller hears it while the flash is still up";
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupReduceHpEffect>(), nullptr);
}

// Which hands show for a request: the item's own, or the splash hand, never two.
TEST_F(NoticePopupsTest, ThePointingHandShowsOnlyTheHandOfItsItemOrTheSplashHand) {
    StartGame(2);
    struct Case {
        int arg;
        int hand;  // index among the item hands, -1 the splash hand
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(IngamePopupRoutes::Open({"FocusTutorial", c.arg, 0.0f, false, true}));
        auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
        ASSERT_NE(focus, nullptr);
        for (int i = 0; i < UIPopupTutorialFocusItem::kItemCount; ++i) {
            EXPECT_EQ(focus->m_objHands[i]->ActiveSelf(), i == c.hand) << "request " << c.arg << ", hand " << i;
            EXPECT_FALSE(focus->m_arrayBtnItems[i]->ActiveSelf()) << "the button copies stay hidden";
        }
        EXPECT_EQ(focus->m_objSplashHand->ActiveSelf(), c.hand == -1) << "request " << c.arg;
        IngameMeta::Get().closePopup("FocusTutorial");
        EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>(), nullptr);
    }
}

TEST_F(NoticePopupsTest, ThePointingHandStandsOverTheRealButtonWhereverTheLayoutPutsIt) {
    StartGame(2);
    // The in-game screen's extra-ball button, where the layout puts it and then moved.
    engine::Node* button = nullptr;
    for (const auto& root : engine::SceneManager::Get().Current()->Roots()) {
        if (button == nullptr) button = root->Find(UIPopupTutorialFocusItem::kItemTargets[1]);
    }
    ASSERT_NE(button, nullptr) << "the in-game screen names its item buttons as the hands expect";
    auto* rect = button->GetBehaviour<engine::UiRect>();
    ASSERT_NE(rect, nullptr);
    auto layoutAbove = [](engine::Node* n) {
        for (; n != nullptr; n = n->Parent()) {
            if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
        }
    };
    for (const engine::Vec2 shift : {engine::Vec2{0, 0}, engine::Vec2{-140, 260}}) {
        rect->anchoredPosition = rect->anchoredPosition + shift;
        layoutAbove(button);
        const engine::Rect target = rect->Computed();

        ASSERT_TRUE(IngamePopupRoutes::Open({"FocusTutorial", 1, 0.0f, false, true}));
        auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
        ASSERT_NE(focus, nullptr);
        layoutAbove(focus->GetNode());
        const engine::Rect& hand = focus->m_objHands[1]->GetBehaviour<engine::UiRect>()->Computed();
        EXPECT_NEAR(hand.x + hand.width / 2, target.x + target.width / 2, 0.5f) << "shift " << shift.x;
        EXPECT_NEAR(hand.y + hand.height / 2, target.y + target.height / 2, 0.5f) << "shift " << shift.y;
        UIManager::Instance().CloseAllPopup();
        Frames(20);
    }
}

// The close button of the hint goes with its hand, on the screen, rather than floating alone
// over the board; a request with no hand puts it back where the template has it.
TEST_F(NoticePopupsTest, TheHintsCloseButtonStandsBesideItsHandOnTheScreen) {
    StartGame(2);
    auto layoutAbove = [](engine::Node* n) {
        for (; n != nullptr; n = n->Parent()) {
            if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
        }
    };
    for (int arg : {0, 1, 2, 3, -1, 9}) {
        ASSERT_TRUE(IngamePopupRoutes::Open({"FocusTutorial", arg, 0.0f, false, true}));
        auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
        ASSERT_NE(focus, nullptr);
        layoutAbove(focus->GetNode());
        engine::Node* close = focus->m_btnClose->GetNode();
        const engine::Rect& c = close->GetBehaviour<engine::UiRect>()->Computed();
        const engine::Rect& screen = focus->GetNode()->GetBehaviour<engine::UiRect>()->Computed();
        EXPECT_TRUE(close->ActiveInHierarchy()) << "request " << arg;
        EXPECT_GE(c.x, screen.x) << "request " << arg;
        EXPECT_LE(c.x + c.width, screen.x + screen.width) << "request " << arg;
        engine::Node* hand = arg == -1 ? focus->m_objSplashHand : arg < 4 ? focus->m_objHands[arg] : nullptr;
        if (hand != nullptr) {
            const engine::Rect& h = hand->GetBehaviour<engine::UiRect>()->Computed();
            const float dx = c.x + c.width / 2 - (h.x + h.width / 2), dy = c.y + c.height / 2 - (h.y + h.height / 2);
            EXPECT_LT(std::sqrt(dx * dx + dy * dy), 160.0f)
                << "request " << arg << ": the close button is away from the hand";
        } else {
            EXPECT_EQ(close->Parent(), focus->GetNode()) << "no hand: the close button is back in its place";
        }
        IngameMeta::Get().closePopup("FocusTutorial");
        Frames(20);
    }
}

TEST_F(NoticePopupsTest, TheSplashTutorialHandsOverToTheSplashHandWhichLetsTouchesThrough) {
    StartGame(2);
    ASSERT_TRUE(IngamePopupRoutes::Open({"SplashTutorial"}));
    auto* tutorial = UIManager::Instance().GetOpenPopup<UIPopupTutorialSplash>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->m_textTitle->text, Text("Normal156"));
    EXPECT_EQ(tutorial->m_textItemExplain->text, Text("Normal130"));
    EXPECT_EQ(tutorial->m_textFree->text, Text("Normal131"));
    EXPECT_EQ(tutorial->m_textOK->text, Text("Normal09"));
    EXPECT_TRUE(Top().isBackRaycastTarget);
    UIManager::Instance().AndroidBackKey();
    EXPECT_TRUE(tutorial->IsActiveAndEnabled()) << "the back key waits for the opening clip";
    OpenShipped();
    UIManager::Instance().AndroidBackKey();
    CloseShipped();
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupTutorialSplash>(), nullptr);
    auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->m_objSplashHand->ActiveSelf());
    EXPECT_FALSE(Top().isBackRaycastTarget);
    EXPECT_EQ(Top().backAlpha, 0.0f);
}

// Level 3 offers a free damage item: the game opens its tutorial at the first aim; OK hands over
// to the hand on that item, and the shot closes the hand.
TEST_F(NoticePopupsTest, AFreeItemsTutorialPointsAtItsButtonUntilTheShotStarts) {
    StartGame(3);
    auto* tutorial = UIManager::Instance().GetOpenPopup<UIPopupTutorialItem>();
    ASSERT_NE(tutorial, nullptr) << "level 3 offers a free item";
    ASSERT_NE(tutorial->m_itemData, nullptr);
    EXPECT_EQ(tutorial->m_itemData->type, static_cast<int>(ITEM_TYPE::REDUCE_HP));
    EXPECT_EQ(tutorial->m_imgItemIcon->sprite, "item/item_icon_01");
    EXPECT_EQ(tutorial->m_textTitle->text, Text(tutorial->m_itemData->name.c_str()));
    EXPECT_EQ(tutorial->m_textItemExplain->text, Text(tutorial->m_itemData->explain.c_str()));
    EXPECT_EQ(tutorial->m_textFree->text, Text("Normal132"));
    EXPECT_LT(tutorial->m_rectTitlePoint->LocalPosition().x, -10.0f) << "the mark sits at the title's left end";
    OpenShipped();
    ASSERT_TRUE(tutorial->m_btnOK->Click());
    CloseShipped();
    auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->m_objHands[0]->ActiveSelf());

    GameManager* game = Game()->game;
    game->OnPointDown({0.5f, 2.0f, 0});
    game->OnPointUp({0.5f, 2.0f, 0});
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>(), nullptr);
}

TEST_F(NoticePopupsTest, AnItemTutorialForAnItemTheTableLacksShowsNoIconAndStillCloses) {
    StartGame(2);
    ASSERT_TRUE(IngamePopupRoutes::Open({"ItemTutorial", 9}));
    auto* tutorial = UIManager::Instance().GetOpenPopup<UIPopupTutorialItem>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->m_itemData, nullptr);
    EXPECT_FALSE(tutorial->m_imgItemIcon->GetNode()->ActiveSelf());
    EXPECT_TRUE(tutorial->m_textTitle->text.empty());
    OpenShipped();
    ASSERT_TRUE(tutorial->m_btnOK->Click());
    CloseShipped();
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupTutorialItem>(), nullptr);
    auto* focus = UIManager::Instance().GetOpenPopup<UIPopupTutorialFocusItem>();
    ASSERT_NE(focus, nullptr);
    for (engine::Node* hand : focus->m_objHands) EXPECT_FALSE(hand->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(NoticePopupsTest, AnOpenTutorialTakesTheNewLanguagesTextsAndFont) {
    StartGame(3);
    auto* tutorial = UIManager::Instance().GetOpenPopup<UIPopupTutorialItem>();
    ASSERT_NE(tutorial, nullptr);
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
    Controller::Setting::m_eventChangeLanguage.Invoke();
    const std::string english = tutorial->m_textTitle->text;
    ASSERT_EQ(english, "Weaken") << "the title is the item's English name";
    // What the settings' language change does: the new table, then the event.
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::JA);
    Controller::Setting::m_eventChangeLanguage.Invoke();
    EXPECT_EQ(tutorial->m_textTitle->text, Text(tutorial->m_itemData->name.c_str()));
    EXPECT_NE(tutorial->m_textTitle->text, english);
    EXPECT_EQ(tutorial->m_textFree->font, TranslateManager::LanguageFont(LANGUAGE_TYPE::JA, true));
}

}  // namespace
