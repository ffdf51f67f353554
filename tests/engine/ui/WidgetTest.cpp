#include <gtest/gtest.h>

#include "engine/render/SoftwareTarget.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiToggle.h"

namespace {

using engine::Rect;
using engine::Vec2;

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, ButtonClicksOnReleaseOverItAndKeepsTheWorldOut) {
    WorldEvents();
    int clicks = 0;
    auto* b = MakeButton(canvasNode, "button", {100, 100, 200, 100}, &clicks);
    engine::Input::Get().InjectCanvas(engine::PointerPhase::Down, 0, {150, 150});
    Frames(1);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(clicks, 0);
    engine::Input::Get().InjectCanvas(engine::PointerPhase::Up, 0, {160, 150});
    Frames(1);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldEvents, 0);

    Tap({150, 150}, {}, Vec2{600, 900});  // released elsewhere
    EXPECT_EQ(clicks, 1);
    Tap({600, 900});  // nothing of the interface there: the world's
    EXPECT_EQ(worldEvents, 2);
}

TEST_F(WidgetTest, ClickHandlersStopAtTheFirstThatHandles) {
    std::vector<int> order;
    auto* b = Place(canvasNode, "button", {0, 0, 100, 100})->AddBehaviour<engine::UiButton>();
    b->AddClickHandler([&] {
        order.push_back(1);
        return false;
    });
    const int second = b->AddClickHandler([&] {
        order.push_back(2);
        return true;
    });
    b->AddClickHandler([&] {
        order.push_back(3);
        return true;
    });
    Tap({50, 50});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    b->RemoveClickHandler(second);
    order.clear();
    Tap({50, 50});
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    b->interactable = false;
    order.clear();
    Tap({50, 50});
    EXPECT_TRUE(order.empty());
}

TEST_F(WidgetTest, NonBlockingGroupLetsTouchesThroughToWhatIsBelow) {
    int clicks = 0;
    MakeButton(canvasNode, "below", {0, 0, 300, 300}, &clicks);
    engine::Node* overlay = Place(canvasNode, "overlay", {0, 0, 720, 1280});
    auto* group = overlay->AddBehaviour<engine::CanvasGroup>();
    Tap({100, 100});
    EXPECT_EQ(clicks, 0) << "a blocking overlay hides the button";
    group->blocksTouches = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, NonInteractableGroupStillBlocksButNothingInsideReacts) {
    WorldEvents();
    engine::Node* popup = Place(canvasNode, "popup", {0, 0, 720, 1280});
    auto* group = popup->AddBehaviour<engine::CanvasGroup>();
    group->interactable = false;
    int clicks = 0;
    auto* b = MakeButton(popup, "ok", {100, 100, 200, 100}, &clicks);
    Tap({150, 150});
    Tap({600, 900});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(worldEvents, 0) << "the popup's backdrop keeps touches off the board";
    group->interactable = true;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, GroupAlphaFadesEverythingUnderIt) {
    SoftwareTarget target(720, 1280);
    engine::Camera::Main().background = engine::Color::Black();
    engine::Node* group = Place(canvasNode, "group", {0, 0, 720, 1280}, false);
    group->AddBehaviour<engine::CanvasGroup>()->alpha = 0.5f;
    engine::Node* img = Place(group, "img", {0, 0, 100, 100});
    img->GetBehaviour<engine::UiImage>()->SetColor(engine::Color::Hex(0xffffff));
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(50, 1230), 128, 128, 128, 8));
    img->GetBehaviour<engine::UiImage>()->SetAlpha(0.5f);
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(50, 1230), 64, 64, 64, 8));
}

TEST_F(WidgetTest, GaugesFillFromTheLeftOrTheBottomAndPanelsRoundTheirCorners) {
    SoftwareTarget target(720, 1280);
    engine::Camera::Main().background = engine::Color::Black();
    auto* bar = Place(canvasNode, "bar", {0, 1180, 200, 100})->GetBehaviour<engine::UiImage>();
    bar->fillAmount = 0.5f;
    auto* column = Place(canvasNode, "column", {300, 880, 100, 400})->GetBehaviour<engine::UiImage>();
    column->fill = engine::UiImage::Fill::Vertical;
    column->fillAmount = 0.25f;
    auto* panel = Place(canvasNode, "panel", {0, 0, 200, 200})->GetBehaviour<engine::UiImage>();
    panel->cornerRadius = 40.0f;
    target.Draw();
    EXPECT_TRUE(Near(target.Pixel(50, 50), 255, 255, 255));
    EXPECT_TRUE(Near(target.Pixel(150, 50), 0, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(350, 390), 255, 255, 255));  // bottom quarter: y 300..400 on screen
    EXPECT_TRUE(Near(target.Pixel(350, 250), 0, 0, 0));
    EXPECT_TRUE(Near(target.Pixel(100, 1180), 255, 255, 255));
    EXPECT_TRUE(Near(target.Pixel(3, 1277), 0, 0, 0)) << "rounded corner";
}

TEST_F(WidgetTest, ToggleFlipsOnClickShowsItsMarkAndReportsChanges) {
    engine::Node* n = Place(canvasNode, "toggle", {0, 0, 100, 100});
    auto* t = n->AddBehaviour<engine::UiToggle>();
    engine::Node* mark = Place(n, "mark", {10, 10, 20, 20});
    t->SetMark(mark);
    EXPECT_FALSE(mark->ActiveSelf()) << "off: the mark hides as soon as it is given";
    std::vector<bool> heard;
    t->AddChangeHandler([&](bool on) { heard.push_back(on); });
    Tap({50, 50});
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    Tap({50, 50});
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(mark->ActiveSelf());
    t->SetIsOn(false);  // unchanged: nobody hears it
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace

TEST_F(WidgetTest, ASafeAreaNodeStaysClearOfTheNotchAndTheGestureBar) {
    engine::Screen::SetSize(1080, 2400);  // 1.5 pixels per canvas unit, 1600 units tall
    engine::Node* top = Place(canvasNode, "top", {0, 0, 720, 100});
    auto* topRect = top->GetBehaviour<engine::UiRect>();
    topRect->SetAnchors({0, 1}, {1, 1});
    topRect->pivot = {0.5f, 1};
    topRect->sizeDelta = {0, 100};
    topRect->anchoredPosition = {0, 0};
    engine::Node* bottom = Place(canvasNode, "bottom", {0, 0, 200, 80});
    auto* bottomRect = bottom->GetBehaviour<engine::UiRect>();
    canvas->Layout();
    EXPECT_FLOAT_EQ(topRect->Computed().YMax(), 1600.0f);
    EXPECT_FLOAT_EQ(bottomRect->Computed().y, 0.0f);
    // A 150 px notch and a 48 px gesture bar: 100 and 32 canvas units.
    engine::Screen::SetSafeInsets({150, 48, 0, 0});
    topRect->safeArea = true;
    bottomRect->safeArea = true;
    canvas->Layout();
    EXPECT_FLOAT_EQ(topRect->Computed().YMax(), 1500.0f);
    EXPECT_FLOAT_EQ(bottomRect->Computed().y, 32.0f);
    // Nodes not marked keep the whole screen.
    bottomRect->safeArea = false;
    canvas->Layout();
    EXPECT_FLOAT_EQ(bottomRect->Computed().y, 0.0f);
    engine::Screen::ClearSafeArea();
}
