#include <gtest/gtest.h>

#include <map>

#include "engine/ui/UiFixture.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"

namespace {

using engine::Vec2;

// A 300-unit-tall list of 100-unit rows at (0, 500); each row is a button that counts its clicks.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Node* n = Place(canvasNode, "list", {0, 500, 400, 300});
        view = n->AddBehaviour<engine::UiScrollView>();
        view->rowHeight = 100.0f;
        view->Setup(
            [this](engine::Node& content) {
                ++made;
                engine::Node* row = content.CreateChild("row");
                row->AddBehaviour<engine::UiImage>();
                row->AddBehaviour<engine::UiText>();
                row->AddBehaviour<engine::UiButton>()->AddClickHandler([this, row] {
                    clicked.push_back(boundTo[row]);
                    return true;
                });
                return row;
            },
            [this](engine::Node& row, int index) {
                boundTo[&row] = index;
                row.GetBehaviour<engine::UiText>()->SetText("row " + std::to_string(index));
            });
        view->SetRowCount(100);
        Frames(1);
        canvas->Layout();
    }

    engine::UiScrollView* view = nullptr;
    int made = 0;
    std::map<engine::Node*, int> boundTo;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, MakesOnlyTheRowsInViewAndRecyclesThem) {
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(made, 3);
    view->SetScrollOffset(4250.0f);  // rows 42 (half) to 45 (half)
    canvas->Layout();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{42, 43, 44, 45}));
    EXPECT_EQ(made, 4);  // one more for the partial row, the rest reused
    for (int i : view->VisibleRows()) {
        engine::Node* row = view->RowNode(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(boundTo[row], i);
        EXPECT_EQ(row->GetBehaviour<engine::UiText>()->text, "row " + std::to_string(i));
        // Row i's top edge sits at the viewport's top (800) moved by the scroll.
        EXPECT_FLOAT_EQ(row->GetBehaviour<engine::UiRect>()->Computed().YMax(), 800.0f + 4250.0f - 100.0f * i);
    }
    view->SetScrollOffset(1e9f);
    canvas->Layout();
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 100.0f * 100 - 300.0f);
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{97, 98, 99}));
    EXPECT_EQ(made, 4);
}

TEST_F(ScrollViewTest, FewerRowsThanTheViewportShowsThemAllAndCannotScroll) {
    view->SetRowCount(2);
    view->SetScrollOffset(500.0f);
    canvas->Layout();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(view->ScrollOffset(), 0.0f);
    int active = 0;
    for (const auto& [row, index] : boundTo) active += row->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

// With room at both ends, the first and the last row each come to the viewport's middle (650),
// rows keep their order and pitch, and the view shows only empty room beyond them.
TEST_F(ScrollViewTest, CentredEndsLetTheFirstAndLastRowReachTheMiddleOfTheView) {
    view->centreEnds = true;
    struct Case {
        int row;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{0, {0, 1}}, Case{1, {0, 1, 2}}, Case{57, {56, 57, 58}}, Case{99, {98, 99}}}) {
        SCOPED_TRACE(c.row);
        view->CentreRow(c.row);
        canvas->Layout();
        EXPECT_EQ(view->VisibleRows(), c.shown);
        const engine::Rect r = view->RowNode(c.row)->GetBehaviour<engine::UiRect>()->Computed();
        EXPECT_FLOAT_EQ(r.Center().y, 650.0f);
        EXPECT_FLOAT_EQ(r.height, 100.0f);
        if (c.row > 0) {
            const engine::Rect above = view->RowNode(c.row - 1)->GetBehaviour<engine::UiRect>()->Computed();
            EXPECT_FLOAT_EQ(above.y, r.YMax());
        }
    }
    EXPECT_FLOAT_EQ(view->MaxScrollOffset(), 100.0f * 100 + 2 * 100.0f - 300.0f);
    view->ScrollToRow(40);
    canvas->Layout();
    EXPECT_FLOAT_EQ(view->RowNode(40)->GetBehaviour<engine::UiRect>()->Computed().YMax(), 800.0f);
    view->SetScrollOffset(0.0f);
    canvas->Layout();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1})) << "the first row under a half view of room";
}

TEST_F(ScrollViewTest, TapClicksTheRowButADragScrollsAndCancelsTheClick) {
    Tap({100, 750}, {{102, 752}});  // row 0, a wobble under the threshold
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    Tap({100, 650}, {{100, 700}, {100, 760}});  // pushed up by 110 units: a drag
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    EXPECT_GT(view->ScrollOffset(), 50.0f);
    EXPECT_LE(view->ScrollOffset(), 110.0f);
}

TEST_F(ScrollViewTest, AFlickGlidesOnThenStopsAndATouchCatchesIt) {
    Tap({100, 600}, {{100, 620}, {100, 680}, {100, 740}});  // 60 units a frame, then let go
    const float released = view->ScrollOffset();
    Frames(10);
    const float gliding = view->ScrollOffset();
    EXPECT_GT(gliding, released + 50.0f);
    Frames(300);
    const float stopped = view->ScrollOffset();
    Frames(10);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), stopped);
    EXPECT_LE(stopped, view->MaxScrollOffset());

    view->SetScrollOffset(0.0f);
    Tap({100, 600}, {{100, 620}, {100, 680}, {100, 740}});
    engine::Input::Get().InjectCanvas(engine::PointerPhase::Down, 0, {100, 700});  // a finger stops the list
    Frames(1);
    const float caught = view->ScrollOffset();
    Frames(10);
    EXPECT_FLOAT_EQ(view->ScrollOffset(), caught);
}

TEST_F(ScrollViewTest, RowsBeyondTheViewportAreNotTouchable) {
    view->SetScrollOffset(50.0f);
    canvas->Layout();
    // Row 0 now spans 750..850 and pokes 50 units above the viewport's top (800).
    const Vec2 poking{100, 825};
    EXPECT_TRUE(view->RowNode(0)->GetBehaviour<engine::UiRect>()->Computed().Contains(poking));
    EXPECT_EQ(engine::UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen(poking)), nullptr);
    EXPECT_EQ(engine::UiEventSystem::Get().HitTest(engine::Canvas::CanvasToScreen({100, 775})), view->RowNode(0));
}

}  // namespace
