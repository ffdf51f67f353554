#include <gtest/gtest.h>

#include "engine/app/AppEvents.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "util/ScreenFitCameraRate.h"
#include "util/ScreenFitDragModifier.h"
#include "util/ScreenFitFPSDisplay.h"
#include "util/ScreenFitSafeArea.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vec2;

class ScreenFitTest : public RenderFixture {
protected:
    void TearDown() override {
        engine::AppEvents::Reset();
        RenderFixture::TearDown();
    }
};

TEST(CameraRateTest, KeepsTheWidthOfSixteenByNineOnTallerScreens) {
    struct Case {
        int w, h;
        float ortho;
    };
    for (const Case& c : {Case{1080, 2400, 8.0f}, Case{1080, 1920, 6.4f}, Case{1536, 2048, 6.4f}, Case{720, 1280, 6.4f},
                          Case{1170, 2532, 2532.0f / 1170.0f / 1.7777778f * 6.4f}}) {
        EXPECT_NEAR(CameraRate::OrthographicSize(c.w, c.h), c.ortho, 1e-4f) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(CameraRate::OrthographicSize(0, 0), 6.4f);
}

TEST_F(ScreenFitTest, CameraRateSetsTheMainCameraAndRefitsOnResize) {
    Screen::SetSize(1080, 2400);
    TestScene().CreateNode("cam")->AddBehaviour<CameraRate>();
    EXPECT_NEAR(engine::Camera::Main().orthographicSize, 8.0f, 1e-4f);
    Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_NEAR(engine::Camera::Main().orthographicSize, 6.4f, 1e-4f);
}

TEST_F(ScreenFitTest, DragThresholdIsHalfACentimetreInWholePixels) {
    EXPECT_EQ(EventSystemDragModifier::ThresholdPx(0.5f, 160.0f), 31);
    EXPECT_EQ(EventSystemDragModifier::ThresholdPx(0.5f, 480.0f), 94);
    Screen::SetDpi(160.0f);
    TestScene().CreateNode("es")->AddBehaviour<EventSystemDragModifier>();
    EXPECT_EQ(engine::Input::Get().DragThresholdPx(), 31);
}

TEST_F(ScreenFitTest, SafeAreaLeavesAFullScreenPanelAloneWithoutANotch) {
    Screen::SetSize(1080, 1920);
    engine::Node* n = TestScene().CreateNode("panel");
    auto* rect = n->AddBehaviour<engine::UiRect>();
    n->AddBehaviour<SafeArea>();
    EXPECT_EQ(rect->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(rect->anchorMax, (Vec2{1, 1}));
}

TEST_F(ScreenFitTest, SafeAreaKeepsClearOfANotchAndReanchorsThreeFramesAfterResume) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 96, 1080, 2240});  // a notch at the top, a gesture bar at the bottom
    engine::Node* n = TestScene().CreateNode("panel");
    auto* rect = n->AddBehaviour<engine::UiRect>();
    auto* safe = n->AddBehaviour<SafeArea>();
    EXPECT_NEAR(rect->anchorMin.y, 96.0f / 2400.0f, 1e-6f);
    EXPECT_NEAR(rect->anchorMax.y, 2336.0f / 2400.0f, 1e-6f);
    EXPECT_EQ(safe->LastSafeArea, (Rect{0, 96, 1080, 2240}));

    Screen::SetSafeArea({80, 0, 1000, 2400});  // turned: the notch is now at the side
    engine::AppEvents::FocusGained().Invoke();
    Frames(2);
    EXPECT_NEAR(rect->anchorMin.y, 96.0f / 2400.0f, 1e-6f) << "not before three frames";
    Frames(1);
    EXPECT_NEAR(rect->anchorMin.x, 80.0f / 1080.0f, 1e-6f);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0.0f);
    EXPECT_NEAR(rect->anchorMax.x, 1.0f, 1e-6f);
}

TEST_F(ScreenFitTest, SafePanelOnACanvasKeepsItsChildrenOutOfTheNotch) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 0, 1080, 2280});  // 120 px notch at the top
    engine::Node* canvasNode = TestScene().CreateNode("canvas");
    auto* canvas = canvasNode->AddBehaviour<engine::Canvas>();
    engine::Node* panel = canvasNode->CreateChild("panel");
    panel->AddBehaviour<engine::UiRect>()->Stretch();
    panel->AddBehaviour<SafeArea>();
    engine::Node* title = panel->CreateChild("title");
    auto* titleRect = title->AddBehaviour<engine::UiRect>();
    titleRect->SetAnchors({0, 1}, {1, 1});  // a bar along the panel's top
    titleRect->pivot = {0.5f, 1.0f};
    titleRect->sizeDelta = {0, 100};
    canvas->Layout();
    const float scale = engine::Canvas::Scale();  // 1.5 pixels per unit
    EXPECT_NEAR(titleRect->Computed().YMax() * scale, 2280.0f, 0.5f);
    EXPECT_NEAR(titleRect->Computed().width * scale, 1080.0f, 0.5f);
}

TEST_F(ScreenFitTest, BottomInsetPanelAnchorsOnlyWhenThereIsABottomInset) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 0, 1080, 2300});  // top inset only
    engine::Node* a = TestScene().CreateNode("a");
    auto* ra = a->AddBehaviour<engine::UiRect>();
    a->AddBehaviour<DGSafeAreaUI>();
    Frames(1);
    EXPECT_EQ(ra->anchorMax, (Vec2{0.5f, 0.5f}));
    Screen::SetSafeArea({0, 60, 1080, 2240});
    engine::Node* b = TestScene().CreateNode("b");
    auto* rb = b->AddBehaviour<engine::UiRect>();
    b->AddBehaviour<DGSafeAreaUI>();
    Frames(1);
    EXPECT_NEAR(rb->anchorMin.y, 60.0f / 2400.0f, 1e-6f);
    EXPECT_NEAR(rb->anchorMax.y, 2300.0f / 2400.0f, 1e-6f);
}

TEST(FPSDisplayTest, LabelAndColourFollowTheSmoothedFrameTime) {
    EXPECT_EQ(FPSDisplay::Label(1.0f / 60.0f), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Label(0.05f), "50.0 ms (20 fps)");
    EXPECT_EQ(FPSDisplay::LabelColor(1.0f / 41.0f), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(FPSDisplay::LabelColor(1.0f / 40.0f), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(FPSDisplay::LabelColor(1.0f / 20.0f), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(FPSDisplay::Smooth(0.0f, 0.1f), 0.01f);
}

TEST_F(ScreenFitTest, FPSDisplaySurvivesSceneChangesAndShowsTheFrameTime) {
    auto* fps = TestScene().CreateNode("fps")->AddBehaviour<FPSDisplay>();
    engine::SceneManager::Get().Register("next", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene("next");
    Frames(200, 1.0f / 30.0f);
    EXPECT_EQ(engine::SceneManager::Get().Current()->Name(), "next");
    EXPECT_NEAR(fps->deltaTime, 1.0f / 30.0f, 1e-4f);
    auto* label = fps->GetNode()->GetBehaviourInChildren<engine::UiText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "33.3 ms (30 fps)");
    EXPECT_EQ(label->color, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
}

}  // namespace
