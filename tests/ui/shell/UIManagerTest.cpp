// The popup manager: the open stack, focus, the dimming layer, the back key and scene changes.

#include "engine/app/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/UiRect.h"
#include "ui/shell/PopupFixture.h"
#include "ui/shell/UIFadeOutIn.h"
#include "ui/shell/UIPopupBack.h"

namespace shelltest {
namespace {

using State = PopupBaseAnimation::POPUP_ANIMATION_STATE;

class UIManagerTest : public PopupFixture {
protected:
    // The dimming layer sits right under `popup` with this alpha.
    void ExpectBackUnder(PopupBase* popup, float alpha) {
        UIPopupBack* back = Manager().m_popupBack;
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->GetNode()->ActiveSelf());
        EXPECT_EQ(back->GetNode()->SiblingIndex() + 1, popup->GetNode()->SiblingIndex());
        EXPECT_FLOAT_EQ(back->m_imgBack->color.a, alpha);
    }
    void StartInScene() {
        engine::SceneManager::Get().LoadSceneNow(ShellTestScene::kSceneName);
        TakeLog();
    }
};

TEST_F(UIManagerTest, FocusMovesToBWhenItOpensOverAAndBackWhenItCloses) {
    StartInScene();
    auto* a = Manager().OpenPopup<PopupA>(0.9f, true, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"scene:defocus"});
    OpenFully();
    auto* b = Manager().OpenPopup<PopupB>(0.5f, true, true);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"PopupA:defocus"}) << "no focus call to the popup that opens";
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), b);
    ExpectBackUnder(b, 0.5f);

    OpenFully();
    b->Close();
    Frames(8);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"PopupB:defocus", "PopupB:hidden", "PopupA:focus"}));
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), a);
    ExpectBackUnder(a, 0.9f);
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
    EXPECT_EQ(b->GetNode()->SiblingIndex(), 0) << "a closed popup goes to the back";
}

TEST_F(UIManagerTest, ReopeningTheOpenPopupMovesItUpWithNewDimmingAndDoesNotReplayIt) {
    auto* a = Manager().OpenPopup<PopupA>(0.9f, true, true);
    OpenFully();
    auto* b = Manager().OpenPopup<PopupB>();
    OpenFully();
    EXPECT_EQ(Manager().OpenPopup<PopupA>(0.3f, false, true), a) << "one instance per class";
    EXPECT_EQ(Manager().m_listOpenPopup.size(), 2u);
    EXPECT_EQ(Manager().m_listCachedPopup.size(), 2u);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), a);
    EXPECT_EQ(Manager().m_listOpenPopup.front().popupBase, b);
    ExpectBackUnder(a, 0.3f);
    EXPECT_FALSE(Manager().m_popupBack->m_imgBack->touchTarget);
    EXPECT_EQ(a->popupState, State::OPEN_COMPLETE);
    EXPECT_EQ(a->m_anim->CurrentClip(), "PopupOpenComplete");
}

TEST_F(UIManagerTest, GemEffectLeavesTheDimmingUnderThePopupBelowAtItsAlpha) {
    auto* a = Manager().OpenPopup<PopupA>(0.9f, true, true);
    OpenFully();
    auto* gem = Manager().OpenPopup<GemEffect>(0.0f, false, false);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), gem);
    ExpectBackUnder(a, 0.9f);
    EXPECT_TRUE(Manager().m_popupBack->m_imgBack->touchTarget);
    // Its close does place the layer again, from the new top.
    Manager().ClosePopup(gem);
    ExpectBackUnder(a, 0.9f);
    Manager().ClosePopup(a);
    EXPECT_FALSE(Manager().m_popupBack->GetNode()->ActiveSelf());
}

TEST_F(UIManagerTest, CloseAllPopupClosesTheFirstOpenedFirstAndFocusesTheSceneLast) {
    StartInScene();
    Manager().OpenPopup<PopupA>();
    Manager().OpenPopup<PopupB>();
    Manager().OpenPopup<PopupC>();
    OpenFully();
    TakeLog();
    Manager().CloseAllPopup();
    const std::vector<std::string> expected{
        "PopupC:defocus", "PopupA:hidden",  "PopupC:focus",  "PopupC:defocus", "PopupB:hidden",
        "PopupC:focus",   "PopupC:defocus", "PopupC:hidden", "scene:focus",
    };
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);
    EXPECT_FALSE(Manager().m_popupBack->GetNode()->ActiveSelf());
}

TEST_F(UIManagerTest, BackKeyDuringTheOpeningClipDoesNothingThenClosesThePopup) {
    auto* a = Manager().OpenPopup<PopupA>();
    Frames(3);
    EXPECT_TRUE(Manager().AndroidBackKey());
    Frames(1);
    EXPECT_EQ(a->popupState, State::OPEN_PLAYING_ANIMATION);
    OpenFully();
    EXPECT_TRUE(Manager().AndroidBackKey());
    EXPECT_EQ(a->popupState, State::CLOSE_PLAYING_ANIMATION);
    EXPECT_TRUE(Manager().AndroidBackKey()) << "a press while closing is still the popup's";
    Frames(8);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(a->popupState, State::CLOSE_COMPLETE);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "PopupA:hidden"), 1) << "closed once";
}

TEST_F(UIManagerTest, PopupsOpenAndCloseWhileTheGameIsPaused) {
    engine::Time::Get().timeScale = 0.0f;
    auto* a = Manager().OpenPopup<PopupA>();
    OpenFully();
    EXPECT_EQ(a->popupState, State::OPEN_COMPLETE);
    a->Close();
    Frames(8);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);
}

TEST_F(UIManagerTest, BackKeyGoesToTheSceneOnlyWhenNoChangeRuns) {
    EXPECT_FALSE(Manager().AndroidBackKey()) << "no popup and no scene: not taken";
    StartInScene();
    EXPECT_TRUE(Manager().AndroidBackKey());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"scene:back"});

    Manager().SetScene<ShellTestScene>();
    int frames = 0;
    while (Manager().m_sceneFadeState != UIManager::FADE_STATE::NONE && frames++ < 120) {
        EXPECT_TRUE(Manager().AndroidBackKey());
        Frames(1);
    }
    EXPECT_LT(frames, 120);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "scene:back"), 0) << "swallowed during the change";
    TakeLog();
    EXPECT_TRUE(Manager().AndroidBackKey());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"scene:back"});
}

TEST_F(UIManagerTest, SceneChangeIsBlackAtOnceAndCompletesOnlyAfterTheCoverFaded) {
    StartInScene();
    engine::Time::Get().timeScale = 0.0f;  // fades run on real time
    Manager().SetScene<ShellTestScene>();
    UIFadeOutIn* cover = Manager().fadeOutIn;
    EXPECT_TRUE(cover->IsShown());
    EXPECT_EQ(cover->Alpha(), 1.0f) << "black in the frame that asked";
    Frames(1);
    EXPECT_EQ(engine::SceneManager::Get().Current()->Name(), UIManager::kEmptySceneName);
    EXPECT_EQ(cover->Alpha(), 1.0f);
    int frames = 1;
    while (std::find(g_log.begin(), g_log.end(), "scene:loaded") == g_log.end() && frames < 120) {
        EXPECT_FALSE(cover->Alpha() <= 0.0f && cover->IsShown() && frames < 24) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::Get().Current()->Name(), ShellTestScene::kSceneName);
    EXPECT_GE(frames, 24) << "0.4 s of fade at 60 frames a second";
    EXPECT_LT(frames, 40);
    EXPECT_FALSE(cover->IsShown());
    EXPECT_EQ(Manager().m_sceneFadeState, UIManager::FADE_STATE::NONE);
}

TEST_F(UIManagerTest, NextSceneWaitsBehindTheCoverUntilAskedToShow) {
    StartInScene();
    bool ready = false;
    int fadedOut = 0;
    Manager().SetScene<ShellTestScene>([&ready] { return ready; }, [&fadedOut] { ++fadedOut; });
    Frames(30);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(engine::SceneManager::Get().Current()->Name(), UIManager::kEmptySceneName);
    EXPECT_EQ(Manager().fadeOutIn->Alpha(), 1.0f);
    ready = true;
    Frames(40);
    EXPECT_EQ(engine::SceneManager::Get().Current()->Name(), ShellTestScene::kSceneName);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "scene:loaded"), g_log.end());
}

TEST_F(UIManagerTest, PopupsStayOpenAcrossASceneChangeAndNoCallReachesTheOldScene) {
    StartInScene();
    auto* a = Manager().OpenPopup<PopupA>();
    Manager().SetScene<ShellTestScene>();
    Frames(1);
    ASSERT_EQ(engine::SceneManager::Get().Current()->Name(), UIManager::kEmptySceneName);
    TakeLog();
    // Between the scenes nobody is registered: closing must not call the scene that went away.
    Manager().ClosePopup(a);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"PopupA:defocus", "PopupA:hidden"}));
    Frames(40);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"scene:loaded"});
}

// Popups that open by themselves never stack: each waits for the screen to be free of popups
// (one the player opened too) and of a scene change, then they come one at a time in the order asked.
TEST_F(UIManagerTest, QueuedPopupsOpenOneAtATimeOnlyOverABareScene) {
    StartInScene();
    auto* a = Manager().OpenPopup<PopupA>();  // the player's own
    OpenFully();
    std::vector<std::string> opened;
    const auto note = [&opened](PopupBase* p) { opened.push_back(p->ClassName()); };
    Manager().QueuePopup<PopupB>(note);
    Manager().QueuePopup<PopupC>(note);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), a) << "nothing opens over the player's popup";
    EXPECT_EQ(Manager().QueuedPopupCount(), 2u);
    Manager().ClosePopup(a);
    EXPECT_EQ(opened, std::vector<std::string>{"PopupB"});
    EXPECT_EQ(Manager().m_listOpenPopup.size(), 1u);
    OpenFully();
    Manager().ClosePopup(Manager().GetCurrentOpenPopup());
    EXPECT_EQ(opened, (std::vector<std::string>{"PopupB", "PopupC"}));
    EXPECT_EQ(Manager().m_listOpenPopup.size(), 1u);
    Manager().ClosePopup(Manager().GetCurrentOpenPopup());
    EXPECT_TRUE(Manager().m_listOpenPopup.empty());
    EXPECT_EQ(Manager().QueuedPopupCount(), 0u);
}

// A scene change holds the queue until the new scene has faded in, and drops what the old scene
// asked for: it belongs to a screen that is gone.
TEST_F(UIManagerTest, ASceneChangeHoldsTheQueueAndDropsWhatTheOldSceneAsked) {
    StartInScene();
    auto* a = Manager().OpenPopup<PopupA>();
    Manager().QueuePopup<PopupB>();
    Manager().SetScene<ShellTestScene>();
    Manager().ClosePopup(a);
    EXPECT_EQ(Manager().QueuedPopupCount(), 0u) << "dropped as the old scene left";
    Frames(1);
    Manager().QueuePopup<PopupC>();  // asked by the scene that is coming
    EXPECT_TRUE(Manager().m_listOpenPopup.empty()) << "not during the change";
    Frames(60);
    ASSERT_EQ(Manager().m_sceneFadeState, UIManager::FADE_STATE::NONE);
    ASSERT_EQ(Manager().m_listOpenPopup.size(), 1u);
    EXPECT_EQ(Manager().GetCurrentOpenPopup()->ClassName(), "PopupC");
}

TEST_F(UIManagerTest, APopupWithoutTemplateOpensNothingAndLeavesTheTopAlone) {
    auto* a = Manager().OpenPopup<PopupA>();
    TakeLog();
    EXPECT_EQ(Manager().OpenPopup<Unbuilt>(), nullptr);
    EXPECT_EQ(Manager().OpenPopupByName("UIPopupShop"), nullptr);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), a);
    EXPECT_EQ(Manager().m_listCachedPopup.size(), 1u);
    UIManager::RegisterPopup<PopupB>();
    EXPECT_NE(Manager().OpenPopupByName("PopupB"), nullptr);
}

TEST_F(UIManagerTest, ClosingAPopupThatIsNotOpenHidesItAndRecomputesTheTop) {
    StartInScene();
    auto* a = Manager().OpenPopup<PopupA>();
    auto* b = Manager().OpenPopup<PopupB>();
    Manager().ClosePopup(b);
    TakeLog();
    Manager().ClosePopup(b);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"PopupA:defocus", "PopupA:focus"}));
    ExpectBackUnder(a, 0.9f);
    Manager().ClosePopup<PopupB>();  // none open: nothing happens
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Manager().GetOpenPopup<PopupA>(), a);
    EXPECT_EQ(Manager().GetOpenPopup<PopupB>(), nullptr);
}

TEST_F(UIManagerTest, ReloadRebuildsClosedPopupsOfChangedTemplatesAndKeepsOpenOnes) {
    auto* a = Manager().OpenPopup<PopupA>();
    auto* b = Manager().OpenPopup<PopupB>();
    Manager().ClosePopup(a);
    std::string wider = kAnimatedTemplate;
    wider.replace(wider.find("[400, 300]"), 10, "[500, 300]");
    Write("PopupA", wider);
    Write("PopupB", wider);
    Manager().ReloadTemplates();
    Frames(1);  // the dropped instance goes at the end of the frame
    auto* again = Manager().OpenPopup<PopupA>();
    ASSERT_NE(again, nullptr);
    const auto* panel = engine::FindByPath(*again->GetNode(), "Panel")->GetBehaviour<engine::UiRect>();
    EXPECT_EQ(panel->sizeDelta.x, 500.0f) << "built from the changed file";
    EXPECT_EQ(Manager().GetOpenPopup<PopupB>(), b) << "an open popup is left as it is";
    EXPECT_EQ(Manager().m_listCachedPopup.size(), 2u);
}

}  // namespace
}  // namespace shelltest
