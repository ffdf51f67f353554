// The bottom bar over a real game: the panels follow the state (first shot, ready, shot), undo
// costs 100 gems and only when there is a shot to undo, the recall ends a shot, the item buttons
// show what is owned and what is free, the splash button needs full energy, and the extra-ball
// video pays once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "data/Data.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "text/TranslateManager.h"
#include "ui/ingame/HudFixture.h"
#include "ui/ingame/hud/UIFreeItem.h"
#include "ui/ingame/hud/UIInfiniteFreeItem.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"

namespace {

using Panel = UIIngameBottom::Panel;

class UIIngameBottomTest : public HudFixture {
protected:
    bool Shown(Panel p) const { return bottom->IsPanelShown(p); }
    bool ShopOpen() const { return UIManager::Instance().GetOpenPopup<UIPopupShop>() != nullptr; }
    // A shot played to its end, back in READY.
    void ShotToReady() {
        Shoot();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
        Frames(2);
    }
};

// A point of the screen whose touch target is `button` or a part of it, found by asking the
// interface, from the bottom up; none when it shows nowhere.
std::optional<engine::Vec2> PointOverButton(const engine::UiButton* button) {
    const auto& ui = engine::UiEventSystem::Get();
    for (int y = engine::Screen::Height() - 2; y > 0; y -= 6) {
        for (int x = 2; x < engine::Screen::Width(); x += 6) {
            const engine::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            for (const engine::Node* n = ui.HitTest(p); n != nullptr; n = n->Parent()) {
                if (n == button->GetNode()) return p;
            }
        }
    }
    return std::nullopt;
}

TEST(UIIngameBottomPanels, EachStateShowsItsPanelAndTheSplashButton) {
    using P = UIIngameBottom::Panels;
    struct Case {
        GAME_STATE state;
        bool freeItem;
        int level;
        P shown;
    };
    const Case cases[] = {
        {GAME_STATE::FIRST_EFFECT, false, 2, P{}},
        {GAME_STATE::FIRST, false, 2, P{.first = true}},
        {GAME_STATE::FIRST, false, 1, P{}},  // the first level never offers the extra balls
        {GAME_STATE::FIRST, true, 2, P{.splash = true, .ready = true}},
        {GAME_STATE::FIRST, true, 1, P{.splash = true, .ready = true}},
        {GAME_STATE::SHOT, false, 2, P{.splash = true, .shot = true}},
        {GAME_STATE::NEXT_ROUND, false, 2, P{.splash = true}},
        {GAME_STATE::READY, false, 2, P{.splash = true, .ready = true}},
        {GAME_STATE::READY, true, 1, P{.splash = true, .ready = true}},
        {GAME_STATE::DIE, false, 2, P{.splash = true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIIngameBottom::PanelsFor(c.state, c.freeItem, c.level), c.shown)
            << GameStateName(c.state) << " free " << c.freeItem << " level " << c.level;
    }
}

TEST(UIIngameBottomPanels, TheSplashIconFillsInSteps) {
    const float expected[] = {0.0f, 0.366f, 0.462f, 0.558f, 0.654f, 1.0f, 1.0f};
    for (int e = 0; e <= 6; ++e) EXPECT_NEAR(UIIngameBottom::SplashIconFill(e), expected[e], 1e-4f) << e;
}

TEST_F(UIIngameBottomTest, ThePanelsFollowTheGameFromTheFirstShotToTheNextAim) {
    OpenLevel(2);
    EXPECT_TRUE(Shown(Panel::First));
    EXPECT_FALSE(Shown(Panel::Ready));
    EXPECT_FALSE(bottom->IsSplashShown());
    Shoot();
    EXPECT_TRUE(Shown(Panel::Shot));
    EXPECT_FALSE(Shown(Panel::First));
    EXPECT_TRUE(bottom->IsSplashShown());
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY));
    EXPECT_TRUE(Shown(Panel::Ready));
    EXPECT_FALSE(Shown(Panel::Shot));
    EXPECT_FALSE(Shown(Panel::First));
    Frames(30);
    EXPECT_NEAR(bottom->m_canvasGroups[static_cast<int>(Panel::Ready)]->alpha, 1.0f, 1e-4f) << "faded in";
    EXPECT_EQ(bottom->m_canvasGroups[static_cast<int>(Panel::Shot)]->alpha, 0.0f);
}

TEST_F(UIIngameBottomTest, ClosingTheOfferLeavesTheItemsAndTheSplashButton) {
    OpenLevel(2);
    ASSERT_TRUE(bottom->m_btnAdsAddBallClose->Click());
    EXPECT_FALSE(Shown(Panel::First));
    EXPECT_TRUE(Shown(Panel::Ready));
    EXPECT_TRUE(bottom->IsSplashShown());
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST) << "still the first aim";
}

TEST_F(UIIngameBottomTest, UndoCostsAHundredGemsAndWithoutThemOpensTheGemShop) {
    OpenLevel(2);
    ShotToReady();
    const int scoreAfter = Data::Play().score;
    ASSERT_GT(scoreAfter, 0);
    ASSERT_TRUE(root->game->CanRestoreStage());

    SetGems(99);
    ASSERT_TRUE(bottom->m_btnRestoreStage->Click());
    EXPECT_TRUE(ShopOpen()) << "too few gems: the gem shop";
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(Data::Play().score, scoreAfter) << "nothing undone";
    UIManager::Instance().CloseAllPopup();
    Frames(30);

    SetGems(100);
    ASSERT_TRUE(bottom->m_btnRestoreStage->Click());
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Data::Play().score, 0) << "back to before the shot";
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::READY);
    EXPECT_FALSE(ShopOpen());
}

TEST_F(UIIngameBottomTest, UndoWithNothingToUndoTakesNoGems) {
    OpenLevel(12);  // its free golden aim shows the ready panel at the first aim
    ASSERT_TRUE(Shown(Panel::Ready));
    SetGems(500);
    EXPECT_FALSE(bottom->m_btnRestoreStage->Click()) << "offered only with a shot to undo";
    bottom->OnClickRestoreStage();
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(ShopOpen());
}

TEST_F(UIIngameBottomTest, RecallEndsTheShotAndOnlyAShot) {
    OpenLevel(2);
    bottom->OnClickRetrieveBall();
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::FIRST) << "no balls in flight, nothing to call back";
    Shoot();
    Frames(20);
    ASSERT_GT(root->balls->ShotCount(), 0u);
    ASSERT_TRUE(bottom->m_btnRetrieve->Click());
    EXPECT_EQ(root->balls->ShotCount(), 0u);
    EXPECT_TRUE(RunUntilState(GAME_STATE::READY, 600)) << "the board advances";
}

TEST_F(UIIngameBottomTest, ItemButtonsShowOwnedCountsFreeMarksAndWhatToBuy) {
    // Level 5 gives one free extra-ball item.
    OpenLevel(5, [] {
        SetItemCount(ITEM_TYPE::REDUCE_HP, 3);
        SetItemCount(ITEM_TYPE::ADD_BALL, 0);
        SetItemCount(ITEM_TYPE::REMOVE_LASTLINE, 0);
        TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
    });
    ASSERT_TRUE(Shown(Panel::Ready));
    struct Expect {
        ITEM_TYPE type;
        bool countShown;
        const char* count;
        bool plus;
        bool freeTag;
    };
    for (const Expect& e : {Expect{ITEM_TYPE::REDUCE_HP, true, "x3", false, false},
                            Expect{ITEM_TYPE::ADD_BALL, true, "Free", false, true},
                            Expect{ITEM_TYPE::REMOVE_LASTLINE, false, nullptr, true, false},
                            Expect{ITEM_TYPE::GOLDEN_AIM, false, nullptr, false, false}}) {
        UIIngameItem* item = Item(e.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_textCount->GetNode()->ActiveSelf(), e.countShown) << static_cast<int>(e.type);
        if (e.count != nullptr) EXPECT_EQ(item->m_textCount->text, e.count);
        EXPECT_EQ(item->m_objPlus->ActiveSelf(), e.plus) << static_cast<int>(e.type);
        EXPECT_EQ(item->m_freeItem->GetNode()->ActiveSelf(), e.freeTag) << static_cast<int>(e.type);
        EXPECT_FALSE(item->m_infiniteFreeItem->GetNode()->ActiveSelf());
        EXPECT_FALSE(item->m_objGem->ActiveSelf());
    }
    EXPECT_EQ(Item(ITEM_TYPE::ADD_BALL)->m_textCount->color, UIIngameItem::kFreeColor);
    EXPECT_EQ(Item(ITEM_TYPE::REDUCE_HP)->m_textCount->color, engine::Color::White());

    // The free use is spent: the button now has nothing to give and offers to buy.
    ASSERT_TRUE(Item(ITEM_TYPE::ADD_BALL)->m_btnClick->Click());
    EXPECT_TRUE(Data::Play().enableAddBallWithItem);
    EXPECT_FALSE(Item(ITEM_TYPE::ADD_BALL)->m_textCount->GetNode()->ActiveSelf());
    EXPECT_TRUE(Item(ITEM_TYPE::ADD_BALL)->m_objPlus->ActiveSelf());
    EXPECT_FALSE(Item(ITEM_TYPE::ADD_BALL)->m_freeItem->GetNode()->ActiveSelf());

    // A bought one: the count goes down with the use.
    ASSERT_TRUE(Item(ITEM_TYPE::REDUCE_HP)->m_btnClick->Click());
    EXPECT_EQ(Item(ITEM_TYPE::REDUCE_HP)->m_textCount->text, "x2");

    // The golden aim switches on and off and shows it.
    ASSERT_TRUE(Item(ITEM_TYPE::GOLDEN_AIM)->m_btnClick->Click());
    EXPECT_TRUE(Item(ITEM_TYPE::GOLDEN_AIM)->m_objCheck->ActiveSelf());
    ASSERT_TRUE(Item(ITEM_TYPE::GOLDEN_AIM)->m_btnClick->Click());
    EXPECT_FALSE(Item(ITEM_TYPE::GOLDEN_AIM)->m_objCheck->ActiveSelf());
}

TEST_F(UIIngameBottomTest, AnItemFreeForTheWholeLevelShowsTheInfiniteMark) {
    OpenLevel(12, [] { SetItemCount(ITEM_TYPE::GOLDEN_AIM, 0); });  // golden aim, free for good
    UIIngameItem* golden = Item(ITEM_TYPE::GOLDEN_AIM);
    EXPECT_TRUE(golden->m_infiniteFreeItem->GetNode()->ActiveSelf());
    EXPECT_FALSE(golden->m_freeItem->GetNode()->ActiveSelf());
    Frames(2);
    const engine::Vec3 text = golden->m_infiniteFreeItem->m_textFree->GetNode()->LocalPosition();
    const engine::Vec3 icon = golden->m_infiniteFreeItem->m_rectIcon->GetNode()->LocalPosition();
    EXPECT_LT(text.x, 0.0f);
    EXPECT_GT(icon.x, 0.0f) << "the sign right of the text";
}

TEST_F(UIIngameBottomTest, TheSplashButtonNeedsFullEnergyAndTheAim) {
    OpenLevel(2);
    bottom->m_btnAdsAddBallClose->Click();
    Controller::Ingame::SetSplashEnergy(Data::Play(), 4);
    EXPECT_FALSE(bottom->m_objSplashEnable->ActiveSelf());
    EXPECT_NEAR(bottom->m_imgSplashGauge->fillAmount, 0.8f, 1e-4f);
    bottom->OnClickSplash();
    EXPECT_FALSE(Data::Play().enableSplash);
    EXPECT_EQ(Data::Play().splashEnergyCount, 4);

    Controller::Ingame::SetSplashEnergy(Data::Play(), 5);
    EXPECT_TRUE(bottom->m_objSplashEnable->ActiveSelf());
    EXPECT_EQ(bottom->m_imgSplashIcon->fillAmount, 1.0f);
    ASSERT_TRUE(bottom->m_btnSplash->Click());
    EXPECT_TRUE(Data::Play().enableSplash);
    EXPECT_EQ(Data::Play().splashEnergyCount, 0);
    EXPECT_EQ(bottom->m_imgSplashGauge->fillAmount, 0.0f);

    Shoot();
    Controller::Ingame::SetSplash(Data::Play(), false, false);
    Controller::Ingame::SetSplashEnergy(Data::Play(), 5);
    bottom->OnClickSplash();
    EXPECT_FALSE(Data::Play().enableSplash) << "not while the balls fly";
}

// On a 1536 x 2048 tablet the glowing Splash button was cut off at the screen's right edge.
TEST_F(UIIngameBottomTest, TheGlowingSplashButtonStaysWholeOnEveryScreenAndClearOfUndo) {
    OpenLevel(2);
    bottom->m_btnAdsAddBallClose->Click();
    Controller::Ingame::SetSplashEnergy(Data::Play(), 5);
    ASSERT_TRUE(bottom->m_objSplashEnable->ActiveSelf());
    for (const auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        Layout();
        const engine::Rect screen = engine::Canvas::Bounds();
        const engine::Rect glow = bottom->m_objSplashEnable->GetBehaviour<engine::UiRect>()->Computed();
        EXPECT_GE(glow.x, screen.x);
        EXPECT_LE(glow.XMax(), screen.XMax());
        EXPECT_GE(glow.y, screen.y);
        const engine::Rect button = bottom->m_btnSplash->GetNode()->GetBehaviour<engine::UiRect>()->Computed();
        const engine::Rect undo = bottom->m_btnRestoreStage->GetNode()->GetBehaviour<engine::UiRect>()->Computed();
        EXPECT_GE(button.x, undo.XMax()) << "beside undo, the row's last button, not over it";
        EXPECT_LT(button.x - undo.XMax(), 40.0f) << "and beside the bar, not out at the edge";
    }
    engine::Screen::SetSize(720, 1280);
}

TEST_F(UIIngameBottomTest, TheExtraBallVideoPaysFiftyBallsOnce) {
    OpenLevel(2);
    auto* ads = DesktopVideoAds::Current();
    ASSERT_NE(ads, nullptr);
    ads->SetVideoSeconds(0.5f);
    const std::size_t before = root->balls->WaitCount();
    ASSERT_TRUE(bottom->m_btnAdsAddBall->Click());
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([] { return Data::Play().enableAddBallWithAds; }, 600));
    EXPECT_FALSE(Shown(Panel::First));
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 600)) << "the shower ends in the aim";
    Frames(2);
    EXPECT_EQ(root->balls->WaitCount(), before + 50);
    bottom->OnClickAdsAddBall();
    Frames(120);
    EXPECT_EQ(root->balls->WaitCount(), before + 50) << "once per level";
}

TEST_F(UIIngameBottomTest, TheExtraBallTextIsFilledWithFifty) {
    OpenLevel(2, [] { TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN); });
    EXPECT_EQ(bottom->m_textAdsBall->text, "+50 Balls");
}

}  // namespace

TEST_F(UIIngameBottomTest, AnAimReleasedOverAHudButtonNeverShootsNorPressesIt) {
    OpenLevel(12);
    ShotToReady();
    UIManager::Instance().CloseAllPopup();  // the new item's tutorial
    Frames(30);
    SetGems(1000);
    auto& input = engine::Input::Get();
    for (engine::UiButton* button : {bottom->m_btnHint, bottom->m_btnSplash, bottom->m_btnRestoreStage}) {
        const auto over = PointOverButton(button);
        ASSERT_TRUE(over.has_value()) << button->GetNode()->Name();
        input.InjectWorld(engine::PointerPhase::Down, 0, {-1.0f, 1.0f});
        Frames(2);
        input.InjectScreen(engine::PointerPhase::Drag, 0, *over);
        Frames(2);
        input.InjectScreen(engine::PointerPhase::Up, 0, *over);
        Frames(3);
        EXPECT_EQ(Data::Play().m_state, GAME_STATE::READY) << "released over " << button->GetNode()->Name();
        EXPECT_EQ(Gems(), 1000) << "nothing bought: the press began on the board";
    }
    input.InjectWorld(engine::PointerPhase::Down, 0, {-1.0f, 1.0f});
    Frames(2);
    input.InjectWorld(engine::PointerPhase::Up, 0, {-1.5f, 2.0f});
    Frames(2);
    EXPECT_EQ(Data::Play().m_state, GAME_STATE::SHOT) << "a release on the board still shoots";
}
