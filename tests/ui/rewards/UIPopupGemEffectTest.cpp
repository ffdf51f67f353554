// The gem flight on the shipped template, in the lobby the game starts in.

#include <nlohmann/json.hpp>

#include "data/Profile.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr float kFrameSec = 1.0f / 60.0f;

class UIPopupGemEffectTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
        User().gem = 0;
        User().prevGem = 0;
    }
    static UIPopupGemEffect* OpenFlight(int pending) {
        Controller::User::AddPrevGem(ProfileInPlay(), pending);
        return UIManager::Instance().OpenPopup<UIPopupGemEffect>(0.0f, false, false);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / kFrameSec) + 1); }
    // The gem balance as the saved document holds it.
    static int SavedGem() {
        const auto doc = nlohmann::json::parse(Prefs().GetString("userData", "{}"), nullptr, false);
        return doc.is_object() ? doc.value("gem", -1) : -1;
    }
    static engine::Vec2 Centre(const engine::Node* node) {
        return node->GetBehaviour<engine::UiRect>()->Computed().Center();
    }
};

TEST_F(UIPopupGemEffectTest, EachGemAddsItsShareTheRestLandsAtTheEndAndIsSavedInTheFrameOfTheCallback) {
    auto* flight = OpenFlight(100);
    ASSERT_NE(flight, nullptr);
    ASSERT_EQ(flight->m_arrayImgEffectGems.size(), 8u);
    int gemAtComplete = -1;
    flight->SetData(100, [&] {
        gemAtComplete = User().gem;
        EXPECT_TRUE(ProfileInPlay().HasUnsavedChanges()) << "marked for this frame's save point";
    });
    ASSERT_NE(flight->m_uiGem, nullptr);
    Seconds(0.82f);  // the first gem has landed, the second not yet
    EXPECT_EQ(User().gem, 12);
    EXPECT_EQ(User().prevGem, 88);
    EXPECT_EQ(flight->m_uiGem->m_textGemCount->text, "12") << "the counter counts up as gems land";
    Seconds(0.6f);
    EXPECT_EQ(User().gem, 84) << "seven shares of 12 have landed";
    EXPECT_EQ(gemAtComplete, -1);
    Seconds(0.2f);
    EXPECT_EQ(gemAtComplete, 100);
    EXPECT_EQ(SavedGem(), 100) << "saved by the end of the frame that told anyone";
    EXPECT_EQ(User().prevGem, 0);
    Seconds(0.7f);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupGemEffect>(), nullptr) << "it closes by itself";
}

TEST_F(UIPopupGemEffectTest, HiddenMidFlightStillPaysEveryPendingGem) {
    auto* flight = OpenFlight(100);
    ASSERT_NE(flight, nullptr);
    bool completed = false;
    flight->SetData(100, [&] { completed = true; });
    Seconds(0.3f);
    UIManager::Instance().ClosePopup(flight);
    EXPECT_EQ(User().gem, 100);
    EXPECT_EQ(User().prevGem, 0);
    Frames(1);
    EXPECT_EQ(SavedGem(), 100);
    Seconds(2.0f);
    EXPECT_FALSE(completed) << "a stopped flight never calls back";
    EXPECT_EQ(User().gem, 100) << "nothing lands twice";
}

TEST_F(UIPopupGemEffectTest, GemsLandOnTheCounterIconWhereverItStands) {
    struct Place {
        const char* where;
        engine::Vec2 anchor;
        engine::Vec2 pos;
    };
    const Place places[] = {{"top, as in the lobby", {0.5f, 1.0f}, {0, -72}},
                            {"bottom left", {0.0f, 0.0f}, {360, 120}},
                            {"middle, off centre", {0.5f, 0.5f}, {-150, 200}}};
    for (const auto& place : places) {
        auto* flight = OpenFlight(80);
        ASSERT_NE(flight, nullptr);
        auto* rect = flight->m_transUIGem->GetBehaviour<engine::UiRect>();
        rect->SetAnchors(place.anchor, place.anchor);
        rect->anchoredPosition = place.pos;
        flight->SetData(80, {});
        Seconds(0.81f);
        engine::Node* gem = flight->m_arrayImgEffectGems[0]->GetNode();
        ASSERT_TRUE(gem->ActiveSelf()) << place.where;
        for (engine::Node* n = gem; n != nullptr; n = n->Parent()) {
            if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
        }
        const engine::Vec2 landed = Centre(gem);
        const engine::Vec2 icon = Centre(flight->m_uiGem->GetGemIconTrans());
        EXPECT_NEAR(landed.x, icon.x, 1.0f) << place.where;
        EXPECT_NEAR(landed.y, icon.y, 1.0f) << place.where;
        UIManager::Instance().ClosePopup(flight);
        EXPECT_EQ(User().prevGem, 0) << place.where;
    }
}

// The counter stands where the screen's shape puts it, over the lobby or over a game.
TEST_F(UIPopupGemEffectTest, GemsLandOnTheCounterInTheLobbyAndInAGameOnEveryScreenShape) {
    struct Shape {
        int w, h;
    };
    for (const char* scene : {"SceneLobby", "SceneGame"}) {
        ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow(scene));
        Frames(2);
        for (const Shape shape : {Shape{720, 1280}, Shape{720, 1600}, Shape{1080, 1350}}) {
            engine::Screen::SetSize(shape.w, shape.h);
            User().gem = 0;
            auto* flight = OpenFlight(64);
            ASSERT_NE(flight, nullptr);
            flight->SetData(64, {});
            Seconds(0.81f);
            engine::Node* gem = flight->m_arrayImgEffectGems[0]->GetNode();
            for (engine::Node* n = gem; n != nullptr; n = n->Parent()) {
                if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
            }
            const engine::Vec2 landed = Centre(gem);
            const engine::Vec2 icon = Centre(flight->m_uiGem->GetGemIconTrans());
            EXPECT_NEAR(landed.x, icon.x, 1.0f) << scene << " " << shape.w << "x" << shape.h;
            EXPECT_NEAR(landed.y, icon.y, 1.0f) << scene << " " << shape.w << "x" << shape.h;
            Seconds(2.0f);
            EXPECT_EQ(User().gem, 64) << scene;
            EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupGemEffect>(), nullptr);
        }
    }
    engine::Screen::SetSize(720, 1280);
}

}  // namespace
