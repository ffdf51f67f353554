#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::UiEventSystem;

class HitTestTest : public UiFixture {
protected:
    engine::Node* HitAt(engine::Vec2 canvasPoint) {
        return UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen(canvasPoint));
    }
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
    engine::Node* back = Place(canvasNode, "back", {0, 0, 400, 400});
    engine::Node* child = Place(back, "child", {50, 50, 100, 100});
    engine::Node* front = Place(canvasNode, "front", {300, 300, 200, 200});
    EXPECT_EQ(HitAt({100, 100}), child);
    EXPECT_EQ(HitAt({200, 200}), back);
    EXPECT_EQ(HitAt({350, 350}), front);  // overlaps back, drawn after it
    EXPECT_EQ(HitAt({600, 600}), nullptr);
    front->SetAsLastSibling();
    back->SetAsLastSibling();  // now back is drawn last
    EXPECT_EQ(HitAt({350, 350}), back);
}

TEST_F(HitTestTest, HigherCanvasWinsWhateverTheTreeOrder) {
    engine::Node* mine = Place(canvasNode, "low", {0, 0, 300, 300});
    engine::Node* popupRoot = TestScene().CreateNode("PopupCanvas");
    popupRoot->AddBehaviour<engine::Canvas>()->sortOrder = 5;
    engine::Node* popup = Place(popupRoot, "popup", {100, 100, 100, 100});
    canvas->sortOrder = 1;
    EXPECT_EQ(HitAt({150, 150}), popup);
    canvas->sortOrder = 9;
    EXPECT_EQ(HitAt({150, 150}), mine);
}

TEST_F(HitTestTest, NonTargetsInactiveNodesAndClippedChildrenAreSeeThrough) {
    engine::Node* back = Place(canvasNode, "back", {0, 0, 400, 400});
    engine::Node* label = Place(canvasNode, "label", {0, 0, 400, 400});
    label->GetBehaviour<engine::UiImage>()->touchTarget = false;
    engine::Node* hidden = Place(canvasNode, "hidden", {0, 0, 400, 400});
    hidden->SetActive(false);
    EXPECT_EQ(HitAt({10, 10}), back);

    engine::Node* viewport = Place(canvasNode, "viewport", {500, 500, 100, 100});
    viewport->GetBehaviour<engine::UiRect>()->clipChildren = true;
    engine::Node* row = Place(viewport, "row", {0, 0, 100, 400});  // sticks out above the viewport
    EXPECT_EQ(HitAt({550, 550}), row);
    EXPECT_EQ(HitAt({550, 650}), nullptr);  // outside the viewport: not there
}

TEST_F(HitTestTest, AnchorsFollowTheParentAndTheNodeScale) {
    engine::Node* panel = Place(canvasNode, "panel", {100, 100, 200, 200});
    engine::Node* fill = panel->CreateChild("fill");
    fill->AddBehaviour<engine::UiRect>()->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    fill->GetBehaviour<engine::UiRect>()->sizeDelta = {0, 0};
    fill->AddBehaviour<engine::UiImage>();
    EXPECT_EQ(HitAt({250, 150}), fill);
    EXPECT_EQ(HitAt({150, 150}), panel);
    panel->SetLocalScale({0.5f, 0.5f, 1});  // shrinks about its pivot, the lower-left corner
    EXPECT_EQ(HitAt({250, 150}), nullptr);
    EXPECT_EQ(HitAt({175, 150}), fill);
}

}  // namespace

namespace {

class TouchAreaTest : public UiFixture {
protected:
    engine::Node* HitAt(engine::Vec2 canvasPoint) {
        return UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen(canvasPoint));
    }
};

// 48 dp is 96 canvas units on the 720-unit-wide phone canvas.
TEST_F(TouchAreaTest, ASmallButtonAnswersAThumbBesideItsPictureWhenNothingElseDoes) {
    engine::Node* panel = Place(canvasNode, "panel", {0, 0, 720, 700});
    int clicks = 0;
    engine::UiButton* close = MakeButton(panel, "close", {600, 600, 60, 60}, &clicks);  // 30 dp
    const engine::Rect area = engine::TouchArea({600, 600, 60, 60});
    EXPECT_FLOAT_EQ(area.width, 96.0f);
    EXPECT_FLOAT_EQ(area.height, 96.0f);
    EXPECT_EQ(area.Center().x, 630.0f);
    // Beside the picture, over the panel: the button.
    EXPECT_EQ(HitAt({595, 630}), close->GetNode());
    EXPECT_EQ(HitAt({630, 675}), close->GetNode());
    // Beyond its grown area: the panel.
    EXPECT_EQ(HitAt({575, 630}), panel);
    Tap({590, 590});
    EXPECT_EQ(clicks, 1);
    // A large button keeps its own rectangle.
    EXPECT_EQ(engine::TouchArea({0, 0, 300, 120}), (engine::Rect{0, 0, 300, 120}));
}

TEST_F(TouchAreaTest, TheGrownAreaNeverTakesATapFromAButtonOrFromWhatIsDrawnAbove) {
    int a = 0;
    int b = 0;
    MakeButton(canvasNode, "left", {100, 100, 60, 60}, &a);
    engine::UiButton* right = MakeButton(canvasNode, "right", {170, 100, 60, 60}, &b);
    // Between the two pictures, nearer the right one: the right one.
    EXPECT_EQ(HitAt({168, 130}), right->GetNode());
    // A popup drawn above covers the grown area, not only the picture.
    engine::Node* cover = Place(canvasNode, "cover", {0, 170, 720, 400});
    EXPECT_EQ(HitAt({130, 175}), cover);
    // A disabled button does not grow.
    right->interactable = false;
    EXPECT_EQ(HitAt({235, 130}), nullptr);
}

// The window checks tap a button where this report puts it, and trust "reachable" to mean that a
// tap there reaches the button: a dim over it, an inactive or a switched-off button must not pass.
TEST_F(HitTestTest, TheTapTargetReportPlacesEachButtonAndSaysWhenSomethingCoversIt) {
    int clicks = 0;
    engine::Node* panel = Place(canvasNode, "Panel", {0, 0, 720, 1280});
    MakeButton(panel, "BtnFree", {100, 100, 200, 100}, &clicks);
    MakeButton(panel, "BtnUnder", {400, 100, 200, 100}, &clicks);
    MakeButton(panel, "BtnHidden", {100, 400, 200, 100}, &clicks)->GetNode()->SetActive(false);
    MakeButton(panel, "BtnOff", {400, 400, 200, 100}, &clicks)->interactable = false;
    Place(canvasNode, "Dim", {380, 80, 240, 140});  // drawn after the panel, over BtnUnder
    engine::Node* list = Place(canvasNode, "List", {0, 700, 720, 300});
    for (int i = 0; i < 2; ++i) {
        engine::Node* card = Place(list, "Card", {0, 150.0f * i, 720, 150});
        MakeButton(card, "BtnReceive", {500, 20, 150, 100}, &clicks);
    }

    const std::vector<engine::TapTargetInfo> targets = UiEventSystem::Get().TapTargets();
    ASSERT_EQ(targets.size(), 4u) << "inactive and switched-off buttons are not reported";
    EXPECT_EQ(targets[0].path, "Canvas/Panel/BtnFree");
    EXPECT_TRUE(targets[0].reachable);
    // Screen pixels, y down: the button's top at canvas y 200 is 1080 px from the screen's top.
    EXPECT_EQ(targets[0].screenPx.x, 100.0f);
    EXPECT_EQ(targets[0].screenPx.y, 1080.0f);
    EXPECT_EQ(targets[0].screenPx.width, 200.0f);
    EXPECT_EQ(targets[0].screenPx.height, 100.0f);
    EXPECT_EQ(targets[1].path, "Canvas/Panel/BtnUnder");
    EXPECT_FALSE(targets[1].reachable) << "the dim takes a tap at its centre";
    EXPECT_EQ(targets[2].path, "Canvas/List/Card[0]/BtnReceive") << "cards of one name are told apart";
    EXPECT_EQ(targets[3].path, "Canvas/List/Card[1]/BtnReceive");
    EXPECT_TRUE(targets[3].reachable);

    const engine::Vec2 at = targets[0].screenPx.Center();
    Tap(engine::Canvas::ScreenToCanvas(at));
    EXPECT_EQ(clicks, 1) << "a tap at the reported centre clicks the button";
}

}  // namespace
